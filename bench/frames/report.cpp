/*
 * Turns a finished run into a printed table with a verdict on the budget, and into a file of
 * single frames. Each phase's start and end select the drawn frames that the log sums up, while
 * the processor times of the animated phases are added together and set against the mean of the
 * two bare-window readings. The run must hold at least one phase, since the first and the last
 * mark out the whole course.
 */
#include "frames/report.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

namespace zentiq {
namespace {

constexpr double firstSecond = 1;
/// A frame presented after this long without one woke from idle.
constexpr double idleGap = 0.25;
constexpr double percentile99Budget = 8;
constexpr double shareBudget = 2;
// The phases that the budget for the processor names: the animations that a player watches.
constexpr std::array animating{"cascade of eight, HUD", "milestone dialog opening", "fly-in diamonds",
                               "100 rows flung up", "100 rows flung down"};

void printRow(const std::string& name, const FrameSummary& summary) {
    fmt::print("{:<30}{:>7}{:>9.1f}{:>9.1f}{:>9.1f}{:>9}{:>9.0f}%\n", name, summary.drawn, summary.median,
               summary.percentile99, summary.longest, summary.overBudget, summary.coreShare);
}

std::string verdict(bool kept) {
    return kept ? "kept" : "MISSED";
}

} // namespace

std::string loadAverages() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return fmt::format("{} {} {}", one, five, fifteen);
}

bool printReport(const FrameRun& run) {
    const FrameLog& log = run.log;
    fmt::print("Frames of the game, {}\n", run.display);
    fmt::print("Load average {} at the start, {} at the end\n", run.loadBefore, run.loadAfter);
    fmt::print("From the start of each frame's update to the end of its present, in ms; drawn frames only.\n\n");
    fmt::print("{:<30}{:>7}{:>9}{:>9}{:>9}{:>9}{:>10}\n", "", "frames", "median", "99th", "longest", ">16.7ms",
               "of a core");
    double animatedCpu = 0, animatedWall = 0;
    for (const Phase& phase : run.phases) {
        const FrameSummary summary = log.summarise(phase.start, phase.end);
        printRow(phase.name, summary);
        // Matched by name, so a phase renamed in the course but not in `animating` would drop out
        // of the processor budget without a word.
        if (std::ranges::find(animating, phase.name) != animating.end()) {
            // Adding up times lets long phases weigh more: 0.2 s of 1 s and 0.2 s of 4 s give 8%,
            // not the 12.5% that averaging 20% and 5% would.
            animatedCpu += summary.cpuSeconds;
            animatedWall += summary.wallSeconds;
        }
    }
    const FrameSummary course = log.summarise(run.phases.front().start, run.phases.back().end);
    // Counted from the launch, so it can also take in frames from before the first phase, which
    // `course` leaves out.
    const FrameSummary afterFirst = log.summarise(run.launched + firstSecond, run.phases.back().end);
    printRow("the whole course", course);
    printRow("all after the first second", afterFirst);

    fmt::print("\nWoken from idle:");
    double longestWake = 0;
    // Goes by the time since the last drawn frame, not by the last sleep, because undrawn frames
    // may have run in between.
    for (const FrameRecord& frame : log.frames())
        if (frame.drawn && frame.stillBefore >= idleGap && frame.start > run.launched + firstSecond) {
            fmt::print(" {:.1f}", frame.seconds() * 1000);
            longestWake = std::max(longestWake, frame.seconds() * 1000);
        }
    double longestUndrawn = 0;
    // The summaries pass over undrawn frames, so a slow update that presented nothing would show
    // up only here.
    for (const FrameRecord& frame : log.frames())
        if (!frame.drawn && frame.start > run.launched + firstSecond)
            longestUndrawn = std::max(longestUndrawn, frame.seconds() * 1000);
    fmt::print(" ms\nLongest undrawn frame after the first second: {:.1f} ms\n", longestUndrawn);

    const double share = animatedWall > 0 ? 100 * animatedCpu / animatedWall : 0;
    const double bare = (run.bareBefore + run.bareAfter) / 2;
    fmt::print("\nProcessor while animating: {:.0f}% of a core; bare window redrawing two layers: {:.0f}% ({:.0f}% "
               "before, {:.0f}% after); ratio {:.2f}\n",
               share, bare, run.bareBefore, run.bareAfter, share / bare);

    // This lets about one frame in a hundred be slower, whereas a single frame over its budget is
    // enough to fail `smooth`.
    const bool fast = course.percentile99 <= percentile99Budget;
    const bool smooth = afterFirst.overBudget == 0;
    // With bare readings of 10% and 14% the mean is 12%, so the game may use up to 24%.
    const bool frugal = share <= shareBudget * bare;
    fmt::print("\nBudget: 99th percentile within {} ms: {}; no frame over 16.7 ms after the first second: {}; "
               "processor within {}x the bare window's: {}\n",
               percentile99Budget, verdict(fast), verdict(smooth), shareBudget, verdict(frugal));
    // A missed budget is a result and not an error: `main` gives it an exit code of its own.
    return fast && smooth && frugal;
}

void writeFrames(const FrameRun& run, const std::string& path) {
    std::ofstream file(path);
    file << "start_s,ms,cpu_ms,drawn,slept_ms,still_ms,phase\n";
    for (const FrameRecord& frame : run.log.frames()) {
        std::string phase;
        // The same half-open test as in `summarise`, so a frame goes to the phase it starts in.
        // One that starts between phases keeps an empty name.
        for (const Phase& each : run.phases)
            if (frame.start >= each.start && frame.start < each.end)
                phase = each.name;
        file << fmt::format("{:.4f},{:.2f},{:.2f},{},{:.1f},{:.1f},{}\n", frame.start - run.launched,
                            frame.seconds() * 1000, (frame.cpuEnd - frame.cpuStart) * 1000, frame.drawn ? 1 : 0,
                            frame.sleptBefore * 1000, frame.stillBefore * 1000, phase);
    }
    // Lines may still wait in the buffer, so only the flush shows whether they could be written.
    // It also fails if the file never opened.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

} // namespace zentiq
