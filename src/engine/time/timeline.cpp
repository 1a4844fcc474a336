#include "engine/time/timeline.h"

#include "engine/base/faults.h"

#include <algorithm>

namespace zentiq::engine {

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
