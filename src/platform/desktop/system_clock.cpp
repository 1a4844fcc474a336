/*
 * Reads the system's wall clock and turns the time since its epoch into a DateTime, counted in
 * TimeSpan's ticks.
 */
#include "platform/desktop/system_clock.h"

#include <chrono>

namespace zentiq::platform {

DateTime systemTime() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::fromUnixTime({std::chrono::duration_cast<Ticks>(sinceEpoch).count()});
}

} // namespace zentiq::platform
