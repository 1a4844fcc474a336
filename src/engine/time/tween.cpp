/*
 * Animates a node through a chain of steps that the timeline advances as one job. The builder
 * methods add changes to the last step, where they run side by side, or open a new step after it.
 * Each change reads its starting value when it is first applied, so it picks up where earlier
 * steps left the node. The tween object and the timeline share the chain, which therefore plays on
 * after the tween object is gone.
 */
#include "engine/time/tween.h"

#include "engine/scene/node.h"
#include "engine/time/timeline.h"

#include <array>

namespace zentiq::engine {
namespace {

/// Finds the point of a curve that lies a given share of its length along it.
class EvenPath {
public:
    // `lengths[i]` is the length of the first `i` chords, so the table never decreases and can be
    // searched by bisection.
    explicit EvenPath(const Bezier& curve) : curve(curve) {
        for (size_t i = 1; i <= pieces; ++i)
            lengths[i] = lengths[i - 1] + distance(curve.at(static_cast<float>(i - 1) / pieces),
                                                   curve.at(static_cast<float>(i) / pieces));
    }

    Vec2 at(float share) const {
        const float wanted = std::clamp(share, 0.0f, 1.0f) * lengths.back();
        // The search leaves out the first and last entries, so both `end[-1]` and `*end` exist for
        // any share. A wanted length of 5 between entries 4 and 6 lies halfway along that piece.
        const auto end = std::lower_bound(lengths.begin() + 1, lengths.end() - 1, wanted);
        const float piece = *end - end[-1];
        const float within = piece > 0 ? (wanted - end[-1]) / piece : 0;
        return curve.at((static_cast<float>(end - lengths.begin() - 1) + within) / pieces);
    }

private:
    static constexpr size_t pieces = 32;
    Bezier curve;
    std::array<float, pieces + 1> lengths{};
};

} // namespace

Vec2 Bezier::at(float t) const {
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

class Tween::Chain final : public Job {
public:
    static constexpr int endless = -1;

    struct Change {
        double seconds = 0;
        std::function<Apply(Node&)> begin;
        Apply apply;
        Ease ease;
        bool done = false;
    };

    struct Step {
        double seconds = 0;
        std::vector<Change> changes;
        std::function<void()> onEnd;
        bool pingPong = false;

        double length() const { return pingPong ? 2 * seconds : seconds; }
    };

    explicit Chain(Node& node) : Job(node), node(node), stepStart(Timeline::instance().now()) {}

    void advance(double now) override {
        // An endless tween stands still while its node is inactive. Its start becomes infinite,
        // and the `min` below turns that into the present once the node is active, so the current
        // step begins anew.
        if (resting()) {
            stepStart = never;
            return;
        }
        stepStart = std::min(stepStart, now);
        // One frame may finish several steps. With steps of 0.1 s and 0.2 s, a frame 0.15 s after
        // the start ends the first and plays the second at 0.05 s.
        while (running() && playStep(now))
            if (++current == steps.size() && !startOver(now))
                return;
    }

    double wakeTime() const override {
        if (resting())
            return never;
        const Step& step = steps[current];
        // A step that shows changes needs every frame, while a pause or an unseen one can sleep
        // until its end. Being off screen counts only for endless tweens.
        const bool seen = !step.changes.empty() && node.activeInHierarchy() && (plays != endless || node.onScreen());
        return seen || stepStart == never ? 0 : stepStart + step.length();
    }

    bool isTween() const override { return true; }

    // Begins with one empty step, so `steps.back()` is valid for the first change.
    std::vector<Step> steps{1};
    int plays = 1;

private:
    bool resting() const { return plays == endless && !node.activeInHierarchy(); }

    /// True when the step has ended.
    bool playStep(double now) {
        Step& step = steps[current];
        const bool ended = reached(now, stepStart + step.length());
        const double elapsed = ended ? step.length() : now - stepStart;
        // Runs time backwards in the second half: in a step of 1 s, 1.5 s elapsed gives 0.5 s.
        const double time = step.pingPong && elapsed > step.seconds ? step.length() - elapsed : elapsed;
        for (Change& change : step.changes) {
            // Applying a change can run a caller's function, which may cancel this tween, so this
            // is asked before each one.
            if (change.done || !running())
                continue;
            // Kept for later rounds too, so every round starts from the value found in the first.
            if (!change.apply)
                change.apply = change.begin(node);
            // A change of zero seconds is complete at once, which keeps it from the division
            // below.
            const bool complete = reached(time, change.seconds);
            change.apply(change.ease(complete ? 1 : static_cast<float>(time / change.seconds)));
            change.done = complete && !step.pingPong;
        }
        if (!ended || !running())
            return false;
        // Advances by the step's length and not to `now`, so time left over counts towards the
        // next step.
        stepStart += step.length();
        if (step.onEnd)
            step.onEnd();
        return true;
    }

    /// True when the next round may go on within this frame.
    bool startOver(double now) {
        current = 0;
        if (plays != endless && --plays <= 0) {
            finish();
            return false;
        }
        double length = 0;
        for (Step& step : steps) {
            length += step.length();
            for (Change& change : step.changes)
                change.done = false;
        }
        // Rounds that nobody saw are not caught up on.
        if (plays == endless && now - stepStart > length)
            stepStart = now;
        // Rounds without length would otherwise repeat forever within a single frame.
        return length > 0;
    }

    Node& node;
    double stepStart;
    size_t current = 0;
};

// The job is on the timeline at once, and an empty chain ends the first time it advances. Steps
// must therefore be added before the timeline next runs its jobs.
Tween::Tween(Node& node) : chain(std::make_shared<Chain>(node)) {
    Timeline::instance().add(chain);
}

Tween::operator Task() const {
    return Task(chain);
}

// The step lasts as long as its longest change: beside a fade of 0.5 s, a move of 0.3 s is done
// early and the next step waits for the fade.
Tween& Tween::change(double seconds, std::function<Apply(Node&)> begin) {
    seconds = frameAligned(seconds);
    Chain::Step& step = chain->steps.back();
    step.seconds = std::max(step.seconds, seconds);
    step.changes.push_back({.seconds = seconds, .begin = std::move(begin)});
    return *this;
}

template <class Value, class Get, class Set>
Tween& Tween::changeTo(Value to, double seconds, Get get, Set set) {
    return change(seconds, [=](Node& node) {
        return [&node, from = Value(std::invoke(get, node)), to, set](float t) {
            std::invoke(set, node, mix(from, to, t));
        };
    });
}

Tween& Tween::move(Vec2 to, double seconds) {
    return changeTo(to, seconds, &Node::position, &Node::setPosition);
}

Tween& Tween::moveX(float to, double seconds) {
    return changeTo(to, seconds, &Node::x, &Node::setX);
}

Tween& Tween::moveY(float to, double seconds) {
    return changeTo(to, seconds, &Node::y, &Node::setY);
}

Tween& Tween::moveWorld(Vec2 to, double seconds) {
    return changeTo(to, seconds, &Node::worldPosition, &Node::setWorldPosition);
}

Tween& Tween::moveAlong(const Bezier& curve, double seconds) {
    return change(seconds, [curve](Node& node) {
        return [&node, path = EvenPath(curve)](float t) { node.setWorldPosition(path.at(t)); };
    });
}

Tween& Tween::scale(Vec2 to, double seconds) {
    return changeTo(to, seconds, &Node::scale, [](Node& node, Vec2 value) { node.setScale(value); });
}

Tween& Tween::size(Vec2 to, double seconds) {
    return changeTo(to, seconds, &Node::size, &Node::setSize);
}

Tween& Tween::rotate(float toDegrees, double seconds) {
    return changeTo(toDegrees, seconds, &Node::rotation, &Node::setRotation);
}

// In a loop each round starts from the same angle, so 360 degrees turns smoothly while 90 jumps
// back.
Tween& Tween::rotateBy(float degrees, double seconds) {
    return change(seconds, [degrees](Node& node) {
        return [&node, from = node.rotation(), degrees](float t) { node.setRotation(from + degrees * t); };
    });
}

Tween& Tween::tilt(Vec2 toDegrees, double seconds) {
    return changeTo(toDegrees, seconds, &Node::tilt, &Node::setTilt);
}

Tween& Tween::alpha(float to, double seconds) {
    return changeTo(to, seconds, &Node::alpha, &Node::setAlpha);
}

Tween& Tween::color(Color to, double seconds) {
    return changeTo(to, seconds, &Node::color, &Node::setColor);
}

Tween& Tween::colorAlpha(float to, double seconds) {
    return changeTo(
        to, seconds, [](Node& node) { return node.color().a; }, &Node::setColorAlpha);
}

Tween& Tween::value(float from, float to, double seconds, std::function<void(float)> apply) {
    return change(seconds, [from, to, apply = std::move(apply)](Node&) {
        return [from, to, apply](float t) { apply(mix(from, to, t)); };
    });
}

// Affects only the change added last, and does nothing right after `then` or `delay`, when the
// step is still empty.
Tween& Tween::ease(Ease curve) {
    if (auto& changes = chain->steps.back().changes; !changes.empty())
        changes.back().ease = curve;
    return *this;
}

// Holds for the whole step, including changes added to it later, and doubles its length.
Tween& Tween::pingPong() {
    chain->steps.back().pingPong = true;
    return *this;
}

Tween& Tween::delay(double seconds) {
    // The pause gets a step of its own; set on the current one, it would overlap the changes
    // there.
    then().chain->steps.back().seconds = frameAligned(seconds);
    return then();
}

Tween& Tween::then() {
    chain->steps.emplace_back();
    return *this;
}

Tween& Tween::then(std::function<void()> action) {
    chain->steps.back().onEnd = std::move(action);
    return then();
}

// Counts plays in total, so 1 plays once, as do 0 and negative numbers.
Tween& Tween::repeat(int times) {
    chain->plays = std::max(times, 1);
    return *this;
}

Tween& Tween::loop() {
    chain->plays = Chain::endless;
    return *this;
}

} // namespace zentiq::engine
