/*
 * Turns requests for later work into jobs on the timeline, each built with the owner it belongs
 * to. The owner's life is a shared token that lifelines watch through weak pointers. Replacing the
 * token makes the lifelines taken from it expire.
 */
#include "engine/base/owner.h"

#include "engine/time/routine.h"
#include "engine/time/timeline.h"

namespace zentiq::engine {
namespace {

class DelayedCall final : public Job {
public:
    DelayedCall(const Owner& owner, double due, std::function<void()> action)
        : Job(owner), due(due), action(std::move(action)) {}

    void advance(double now) override {
        if (!reached(now, due))
            return;
        // Comes before the action, so that a throw from the action cannot skip it.
        finish();
        if (action)
            action();
    }
    double wakeTime() const override { return due; }

private:
    double due;
    std::function<void()> action;
};

class FrameCall final : public Job {
public:
    FrameCall(const Owner& owner, std::function<void()> action) : Job(owner), action(std::move(action)) {}

    void advance(double) override { action(); }
    double wakeTime() const override { return never; }
    bool survivesErrors() const override { return true; }

private:
    std::function<void()> action;
};

} // namespace

// The char's value means nothing; only how long it is held counts.
Owner::Owner() : life(std::make_shared<char>()) {}

Task Owner::after(double seconds, std::function<void()> action) const {
    Timeline& timeline = Timeline::instance();
    return timeline.add(
        std::make_shared<DelayedCall>(*this, timeline.now() + frameAligned(seconds), std::move(action)));
}

Task Owner::everyFrame(std::function<void()> action) const {
    return Timeline::instance().add(std::make_shared<FrameCall>(*this, std::move(action)));
}

Task Owner::start(Routine routine) const {
    return std::move(routine).runFor(*this);
}

void Owner::cancelTasks() const {
    // An owner may cancel while no timeline exists, where instance() would throw.
    if (Timeline* timeline = Timeline::tryInstance())
        timeline->cancel(*this, Timeline::Which::All);
}

void Owner::renew() {
    // An owner whose life has ended stays ended: a new token here would make alive() true again.
    if (alive())
        life = std::make_shared<char>();
}

} // namespace zentiq::engine
