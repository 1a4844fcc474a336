#pragma once

#include "platform/date_time.h"
#include "platform/device.h"
#include "platform/json.h"

namespace zentiq {

struct LaunchOptions {
    /// Empty for the user's data folder.
    std::string dataDir;
    /// Single keys that replace those of the packaged settings.
    platform::Json settings;
    platform::DisplaySize displaySize;
    std::optional<uint64_t> seed;
    /// Where the virtual clock of a headless run starts; by default at the real time.
    std::optional<platform::DateTime> now;
    /// No window, no sound and no browser, and a wall clock that moves with the frames.
    bool headless = false;
};

} // namespace zentiq
