#pragma once

#include <chrono>
#include <ctime>

namespace zentiq {

/// Seconds on a clock that only goes forwards.
inline double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// What every thread of this process has spent, the renderer's among them.
inline double cpuSeconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9;
}

} // namespace zentiq
