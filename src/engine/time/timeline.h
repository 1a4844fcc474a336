#pragma once

#include "engine/base/instance.h"
#include "engine/base/owner.h"

#include <limits>
#include <vector>

namespace zentiq::engine {

inline constexpr double never = std::numeric_limits<double>::infinity();

/// One piece of work that the timeline carries from frame to frame.
class Job {
public:
    explicit Job(const Owner& owner) : owner(&owner), life(owner.lifeline()) {}
    virtual ~Job() = default;

    virtual void advance(double now) = 0;
    /// When the job next needs a frame.
    virtual double wakeTime() const = 0;
    virtual bool isTween() const { return false; }
    virtual bool survivesErrors() const { return false; }

    bool running() const { return !finished && !life.expired(); }
    bool belongsTo(const Owner& candidate) const { return owner == &candidate; }
    void finish() { finished = true; }

protected:
    /// The clock is a sum of frames, which may fall a hair short of the same length taken at once.
    static bool reached(double now, double due) { return now >= due - 1e-6; }

private:
    const Owner* owner;
    Lifeline life;
    bool finished = false;
};

/// Game time and everything that waits on it. Jobs advance in the order they were made.
class Timeline : public Instance<Timeline> {
public:
    enum class Which { All, Tweens };

    ~Timeline();

    /// Moves game time on and runs what is due. Jobs made meanwhile first run in the next frame.
    void advance(double seconds);
    /// The same in two halves, so that input can be handled at the new time before the jobs run.
    void moveClock(double seconds);
    void runJobs();

    double now() const { return now_; }
    /// Real seconds until a job needs a frame: 0 while something animates, `never` when nothing waits.
    double idleTime() const;

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    Task add(std::shared_ptr<Job> job);
    void cancel(const Owner& owner, Which which);
    bool hasTweens(const Owner& owner) const;

private:
    std::vector<std::shared_ptr<Job>> jobs;
    size_t jobsThisFrame = 0;
    double now_ = 0;
    float timeScale_ = 1;
};

} // namespace zentiq::engine
