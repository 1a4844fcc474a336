/*
 * Starts tweens on a node: a bouncing entrance in three scale steps, and an endless turn.
 */
#include "app/ui/kit/motion.h"

namespace zentiq {

Tween popIn(Node& node, double delay) {
    node.setScale(0);
    return node.tween().delay(delay).scale(1, frames(10)).then().scale(0.8f, frames(5)).then().scale(1, frames(5));
}

void spin(Node& node, double secondsPerTurn) {
    node.tween().rotateBy(-360, secondsPerTurn).loop();
}

} // namespace zentiq
