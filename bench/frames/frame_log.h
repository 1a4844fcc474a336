#pragma once

#include <string>
#include <vector>

namespace zentiq {

/// One turn of the main loop: from the start of its update to the end of its present, on the wall clock and in
/// processor time.
struct FrameRecord {
    double start = 0;
    double end = 0;
    double cpuStart = 0;
    double cpuEnd = 0;
    /// Unchanged frames are not presented.
    bool drawn = false;
    /// How long the loop slept before it.
    double sleptBefore = 0;
    /// How long nothing had been presented before it.
    double stillBefore = 0;

    double seconds() const { return end - start; }
};

/// A stretch of the play, from the touch that starts it until the screen is still again.
struct Phase {
    std::string name;
    double start = 0;
    double end = 0;
};

/// What a set of frames cost, in milliseconds.
struct FrameSummary {
    size_t drawn = 0;
    double median = 0;
    double percentile99 = 0;
    double longest = 0;
    size_t overBudget = 0;
    /// Of one core, over the time from the first frame to the end of the last, sleeps included.
    double coreShare = 0;
    double wallSeconds = 0;
    double cpuSeconds = 0;
};

/// Frames as the main loop ran them. Filled and read on the main thread.
class FrameLog {
public:
    static constexpr double frameBudget = 1.0 / 60;

    void beginFrame();
    void endFrame(bool drawn);

    const std::vector<FrameRecord>& frames() const { return frames_; }
    /// The time since the last presented frame ended, or since the log began.
    double stillFor() const;

    /// The drawn frames that started from `from` to `to`.
    FrameSummary summarise(double from, double to) const;

private:
    std::vector<FrameRecord> frames_;
    FrameRecord current;
    double lastEnd = 0;
    double lastDrawnEnd = 0;
};

/// From the sorted values, the one that `share` of them do not exceed.
double percentile(const std::vector<double>& sorted, double share);

} // namespace zentiq
