#pragma once

#include "engine/base/color.h"
#include "engine/time/ease.h"
#include "engine/time/task.h"

#include <functional>

namespace zentiq::engine {

class Node;

struct Bezier {
    Vec2 start;
    Vec2 control1;
    Vec2 control2;
    Vec2 end;

    Vec2 at(float t) const;
};

/// An animation of one node, written as a chain of steps:
///
///     gem->tween().delay(0.2).move(target, 0.5).ease(ease::outBack).alpha(0, 0.5).then([this] { collect(); });
///
/// Changes named one after the other run together; `then` and `delay` start the next step. Each change starts from
/// the value the node has when its step begins. The chain starts by itself and ends with its node.
class Tween {
public:
    explicit Tween(Node& node);

    Tween& move(Vec2 to, double seconds);
    Tween& moveX(float to, double seconds);
    Tween& moveY(float to, double seconds);
    Tween& moveWorld(Vec2 to, double seconds);
    /// Follows a curve given in world positions, at an even speed.
    Tween& moveAlong(const Bezier& curve, double seconds);
    Tween& scale(float to, double seconds) { return scale({to, to}, seconds); }
    Tween& scale(Vec2 to, double seconds);
    Tween& size(Vec2 to, double seconds);
    Tween& rotate(float toDegrees, double seconds);
    Tween& rotateBy(float degrees, double seconds);
    Tween& tilt(Vec2 toDegrees, double seconds);
    /// Fades the node and its children.
    Tween& alpha(float to, double seconds);
    /// These two change the node's own colour and leave its children alone.
    Tween& color(Color to, double seconds);
    Tween& colorAlpha(float to, double seconds);
    Tween& value(float from, float to, double seconds, std::function<void(float)> apply);

    /// Shapes the change named last. Changes are linear otherwise.
    Tween& ease(Ease curve);
    /// Plays the current step forwards and then backwards.
    Tween& pingPong();

    Tween& delay(double seconds);
    Tween& then();
    /// Calls `action` when the current step ends.
    Tween& then(std::function<void()> action);

    /// Plays the whole chain `times` times in all, each time from the values of the first.
    Tween& repeat(int times);
    /// Repeats until cancelled. It rests while the node is inactive.
    Tween& loop();

    /// Keep the chain as a `Task` to cancel it later.
    operator Task() const;

private:
    class Chain;
    using Apply = std::function<void(float)>;

    Tween& change(double seconds, std::function<Apply(Node&)> begin);
    template <class Value, class Get, class Set>
    Tween& changeTo(Value to, double seconds, Get get, Set set);

    std::shared_ptr<Chain> chain;
};

} // namespace zentiq::engine
