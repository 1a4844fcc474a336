/*
 * Offers the system's time as a plain function and behind Clock.
 */
#pragma once

#include "platform/clock.h"

namespace zentiq::platform {

DateTime systemTime();

class SystemClock final : public Clock {
public:
    DateTime now() const override { return systemTime(); }
};

} // namespace zentiq::platform
