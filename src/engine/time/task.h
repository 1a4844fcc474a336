#pragma once

#include <memory>

namespace zentiq::engine {

class Job;

/// The length of `count` frames, in the rounded frame time that the game's animations are written in.
constexpr double frames(double count) {
    return count * 0.016667;
}

/// `seconds` as the timeline waits it: exactly a whole number of frames of 1/60 s where it is one, up to the rounding
/// of the game's written times, and as it stands otherwise.
double frameAligned(double seconds);

/// Refers to one delayed call, routine or tween. Dropping it does not stop the work: that ends with its owner.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Job> job) : job(std::move(job)) {}

    void cancel() const;
    bool running() const;

private:
    std::weak_ptr<Job> job;
};

} // namespace zentiq::engine
