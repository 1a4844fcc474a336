#include "engine/time/timeline.h"

#include "engine/base/faults.h"

#include <algorithm>
#include <cmath>

namespace zentiq::engine {
namespace {

constexpr double framesPerSecond = 60;

} // namespace

double frameAligned(double seconds) {
    // Times are written to five significant figures (0.16667 s), and `frames` counts 0.016667 s a frame, 2e-5 over
    // 1/60 s: a length that close to a whole number of frames means that number, or four frames would end on the
    // fifth. The slack stops at a millisecond, far below a frame, so that a long wait worked out to the second
    // moves by no more than that.
    constexpr double writtenPrecision = 5e-5;
    constexpr double mostSlack = 1e-3;
    const double whole = std::round(seconds * framesPerSecond) / framesPerSecond;
    return std::abs(seconds - whole) <= std::min(seconds * writtenPrecision, mostSlack) ? whole : seconds;
}

void Task::cancel() const {
    if (const auto live = job.lock())
        live->finish();
}

bool Task::running() const {
    const auto live = job.lock();
    return live && live->running();
}

Timeline::~Timeline() {
    // What a job captured may reach back into the list as it is destroyed.
    while (!jobs.empty())
        std::vector<std::shared_ptr<Job>>{}.swap(jobs);
}

void Timeline::advance(double seconds) {
    moveClock(seconds);
    runJobs();
}

void Timeline::moveClock(double seconds) {
    now_ += seconds * timeScale_;
    jobsThisFrame = jobs.size();
}

void Timeline::runJobs() {
    for (size_t i = 0; i < jobsThisFrame; ++i) {
        Job& job = *jobs[i];
        if (job.running() && !guarded([&] { job.advance(now_); }) && !job.survivesErrors())
            job.finish();
    }
    jobsThisFrame = 0;

    std::vector<std::shared_ptr<Job>> ended;
    for (auto& job : jobs)
        if (!job->running())
            ended.push_back(std::move(job));
    std::erase(jobs, nullptr);
}

double Timeline::idleTime() const {
    double wake = never;
    for (const auto& job : jobs)
        if (job->running())
            wake = std::min(wake, job->wakeTime());
    return timeScale_ > 0 ? std::max(wake - now_, 0.0) / timeScale_ : never;
}

Task Timeline::add(std::shared_ptr<Job> job) {
    jobs.push_back(std::move(job));
    return Task(jobs.back());
}

void Timeline::cancel(const Owner& owner, Which which) {
    for (const auto& job : jobs)
        if (job->belongsTo(owner) && (which == Which::All || job->isTween()))
            job->finish();
}

bool Timeline::hasTweens(const Owner& owner) const {
    return std::ranges::any_of(
        jobs, [&](const auto& job) { return job->belongsTo(owner) && job->isTween() && job->running(); });
}

} // namespace zentiq::engine
