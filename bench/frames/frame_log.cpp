/*
 * Records the turns of the main loop and boils a stretch of them down to a few figures.
 * `beginFrame` opens a record and `endFrame` completes and stores it, so the two must alternate.
 * The ends of the last frame and of the last drawn one are carried over to give the next record
 * its gaps.
 */
#include "frames/frame_log.h"

#include "frames/clocks.h"

#include <algorithm>
#include <cmath>

namespace zentiq {

void FrameLog::beginFrame() {
    current = {.start = wallSeconds(), .cpuStart = cpuSeconds()};
    current.sleptBefore = lastEnd > 0 ? current.start - lastEnd : 0;
    current.stillBefore = lastDrawnEnd > 0 ? current.start - lastDrawnEnd : 0;
}

void FrameLog::endFrame(bool drawn) {
    current.end = wallSeconds();
    current.cpuEnd = cpuSeconds();
    current.drawn = drawn;
    lastEnd = current.end;
    // The first frame counts even if undrawn, so that later gaps have a point to start from.
    if (drawn || lastDrawnEnd == 0)
        lastDrawnEnd = current.end;
    frames_.push_back(current);
}

double FrameLog::stillFor() const {
    return wallSeconds() - lastDrawnEnd;
}

double percentile(const std::vector<double>& sorted, double share) {
    if (sorted.empty())
        return 0;
    // Of 250 values, a share of 0.99 gives rank ceil(247.5) = 248, which is index 247. The clamp
    // keeps a share of 0 on the first value.
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

FrameSummary FrameLog::summarise(double from, double to) const {
    std::vector<const FrameRecord*> chosen;
    for (const FrameRecord& frame : frames_)
        if (frame.drawn && frame.start >= from && frame.start < to)
            chosen.push_back(&frame);
    FrameSummary summary;
    if (chosen.empty())
        return summary;
    std::vector<double> times;
    for (const FrameRecord* frame : chosen)
        times.push_back(frame->seconds() * 1000);
    std::ranges::sort(times);
    summary.drawn = times.size();
    summary.median = percentile(times, 0.5);
    summary.percentile99 = percentile(times, 0.99);
    summary.longest = times.back();
    summary.overBudget =
        static_cast<size_t>(std::ranges::count_if(times, [](double ms) { return ms > 1000 * frameBudget; }));
    // Undrawn frames between the chosen ones count in both differences.
    summary.wallSeconds = chosen.back()->end - chosen.front()->start;
    summary.cpuSeconds = chosen.back()->cpuEnd - chosen.front()->cpuStart;
    summary.coreShare = summary.wallSeconds > 0 ? 100 * summary.cpuSeconds / summary.wallSeconds : 0;
    return summary;
}

} // namespace zentiq
