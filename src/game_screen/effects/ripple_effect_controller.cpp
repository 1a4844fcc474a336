/*
 * Runs a looping grow-and-fade on a ring: a start sets the flag and waits out its delay before the
 * tween begins, and a stop shrinks the ring to nothing.
 */
#include "game_screen/effects/ripple_effect_controller.h"

#include "game_screen/effects/effect_art.h"

namespace zentiq {
namespace {

constexpr double rippleSeconds = 2;

} // namespace

RippleEffectController::RippleEffectController() : Image(art::ring) {
    setScale(0);
}

void RippleEffectController::startAnim(double delay) {
    if (!activeInHierarchy() || isAnimRunning)
        return;
    // Set before the delay has passed, so that a second call during the wait cannot queue another
    // ripple.
    isAnimRunning = true;
    setScale(0);
    after(delay, [this] { ripple(); });
}

void RippleEffectController::stopAnim() {
    cancelTasks();
    setScale(0);
    isAnimRunning = false;
}

void RippleEffectController::ripple() {
    // A run stopped midway leaves the ring partly faded, so the full colour has to come back
    // first.
    setColor(white);
    tween().scale(1, rippleSeconds).ease(ease::outQuad).colorAlpha(0, rippleSeconds).ease(ease::outQuad).loop();
}

} // namespace zentiq
