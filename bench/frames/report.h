#pragma once

#include "frames/frame_log.h"

#include <string>

namespace zentiq {

/// What one run of the course measured.
struct FrameRun {
    std::string display;
    FrameLog log;
    std::vector<Phase> phases;
    /// When the program started, before the window was made.
    double launched = 0;
    /// The bare window's share of a core, before and after the game.
    double bareBefore = 0;
    double bareAfter = 0;
    /// The machine's load averages over 1, 5 and 15 minutes, at the start and at the end.
    std::string loadBefore;
    std::string loadAfter;
};

/// As `uptime` gives them.
std::string loadAverages();

/// Prints the figures and the budget; returns whether the budget was kept.
bool printReport(const FrameRun& run);

/// One line a frame, for a closer look: when it started, from the program's start, and what it cost.
void writeFrames(const FrameRun& run, const std::string& path);

} // namespace zentiq
