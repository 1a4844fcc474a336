#pragma once

#include "platform/clock.h"

namespace zentiq::platform {

/// Moves only when it is told to.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(DateTime start) { set(start); }

    DateTime now() const override { return start.addSeconds(elapsed); }

    void advance(double seconds) { elapsed += seconds; }
    void set(DateTime time) {
        start = time.asLocal();
        elapsed = 0;
    }

private:
    DateTime start;
    /// Rounded to ticks only when read, so that sixty frames are exactly one second.
    double elapsed = 0;
};

} // namespace zentiq::platform
