#pragma once

#include "app/common.h"
#include "platform/date_time.h"

#include <optional>

namespace zentiq {

struct SoakOptions {
    /// Seeds both the game and the choice of input, so that one seed is one run.
    uint64_t seed = 1;
    /// Frames played, not counting the clock's jumps.
    double gameHours = 1;
    /// An empty folder of the soak's own.
    std::string dataDir;
    platform::DateTime start = platform::DateTime(2026, 3, 4, 10, 0, 0);
    /// The real time that a frame may take, after the first of each launch; none when empty.
    std::optional<double> longestFrameSeconds;
};

struct SoakOutcome {
    /// Why the run stopped early; empty when nothing broke.
    std::string failure;
    /// The driver's commands, one a line, that led there from an empty folder.
    std::vector<std::string> script;
    double gameSeconds = 0;
};

/// Plays the whole game with random input until the hours are up or a rule breaks.
SoakOutcome soak(const SoakOptions& options);
/// Plays a script from an empty folder with the same checks.
SoakOutcome replay(const SoakOptions& options, const std::vector<std::string>& script);
/// How to repeat a failed run with the driver, and the script.
std::string describeFailure(const SoakOptions& options, const SoakOutcome& outcome);

} // namespace zentiq
