#pragma once

#include "engine/base/instance.h"
#include "platform/date_time.h"

namespace zentiq::platform {

/// The wall clock. Game time is the timeline's.
class Clock : public engine::Instance<Clock> {
public:
    virtual ~Clock() = default;

    /// The local time.
    virtual DateTime now() const = 0;
};

inline DateTime now() {
    return Clock::instance().now();
}

} // namespace zentiq::platform
