#pragma once

#include "engine/base/owner.h"

namespace zentiq::platform {

/// Stands in for an outside service's worker thread.
class Notifier : engine::Owner {
public:
    /// How one kind of request is answered. Tests change it.
    struct Manner {
        bool fails = false;
        /// Never answers.
        bool stalls = false;
        double delay = 0;
    };

    /// Runs `notice` on another thread. The frame waits for it, so that one seed and one script still give one run.
    static void deliver(const std::function<void()>& notice);

    /// Calls `answer` on the main thread in a later frame, telling it whether to fail.
    void answer(const Manner& manner, std::function<void(bool fails)> answer) const;
};

} // namespace zentiq::platform
