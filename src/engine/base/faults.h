#pragma once

#include "engine/base/callback.h"
#include "engine/base/instance.h"

#include <string>

namespace zentiq::engine {

/// Collects the exceptions that handlers let escape.
class Faults : public Instance<Faults> {
public:
    /// Logs and reports the exception being handled. Call it from a catch block.
    static void reportCurrent() noexcept;

    int count() const { return count_; }

    /// Gets each exception's message: the crash reporter's way in.
    Callback<const std::string&> onFault;

private:
    int count_ = 0;
};

/// Runs a handler so that an exception costs the handler and not the frame. False if it threw.
template <class Action>
bool guarded(Action&& action) noexcept {
    try {
        action();
        return true;
    } catch (...) {
        Faults::reportCurrent();
        return false;
    }
}

} // namespace zentiq::engine
