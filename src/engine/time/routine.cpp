/*
 * Drives a coroutine as a timeline job that resumes it once for each wait that has run out. The
 * wait is read from the promise after each resume. The first stretch runs within `runFor` itself.
 */
#include "engine/time/routine.h"

#include "engine/base/faults.h"
#include "engine/time/timeline.h"

namespace zentiq::engine {

class Routine::Runner final : public Job {
public:
    Runner(const Owner& owner, Routine routine) : Job(owner), routine(std::move(routine)) {}

    void advance(double now) override {
        if (!reached(now, due))
            return;
        routine.frame.resume();
        const promise_type& state = routine.frame.promise();
        due = now + frameAligned(state.wait);
        if (routine.frame.done())
            finish();
        // Thrown only after `finish`, since a coroutine that has ended must not be resumed.
        if (state.error)
            std::rethrow_exception(state.error);
    }
    double wakeTime() const override { return due; }

private:
    Routine routine;
    double due = 0;
};

Task Routine::runFor(const Owner& owner) && {
    Timeline& timeline = Timeline::instance();
    const auto runner = std::make_shared<Runner>(owner, std::move(*this));
    Task task = timeline.add(runner);
    if (runner->running())
        guarded([&] { runner->advance(timeline.now()); });
    return task;
}

} // namespace zentiq::engine
