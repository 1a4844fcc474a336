/*
 * Animates a pointing hand that travels to a target node and presses it. A routine times the
 * rounds, while tweens do the moving and the press. The count of rounds left is never refilled, so
 * showing the hand again continues with what remains.
 */
#include "game_screen/powerups/hand_move_controller.h"

#include "app/ui/art.h"
#include "engine/widgets/builders.h"
#include "game_screen/effects/effect_art.h"

namespace zentiq {
namespace {

// Puts the fingertip on the node's origin.
constexpr Vec2 pictureOffset{32, -116};
constexpr float circleSide = 260;
constexpr double pauseSeconds = 1;
constexpr double moveSeconds = 0.8;
constexpr double pressSeconds = 0.6;
constexpr float pressedScale = 0.8f;
constexpr Vec2 pressedTilt{20, 0};

} // namespace

HandMoveController::HandMoveController() {
    add(ui::stack().as(hand).floating().hidden().with(
        ui::image(art::ring).as(circle).size(circleSide).floating().hidden(),
        ui::image(art::hand).at(pictureOffset.x, pictureOffset.y)));
}

void HandMoveController::showHand() {
    // Ends a routine that is still running, so that two of them never steer the same hand.
    hideHand();
    start(pressTarget());
}

void HandMoveController::hideHand() {
    cancelTasks();
    for (Node* part : {hand, circle}) {
        part->cancelTweens();
        part->setActive(false);
    }
}

Routine HandMoveController::pressTarget() {
    while (noOfAnim > 0) {
        // Counted before the target is checked, so a round that finds no target is used up too.
        --noOfAnim;
        hand->setPosition({});
        hand->setTilt({});
        co_await seconds(pauseSeconds);
        // Checked after the pause, since the target may have gone in the meantime.
        if (!targetObject)
            break;

        hand->setActive(true);
        hand->setScale(1);
        hand->tween().moveWorld(targetObject->worldPosition(), moveSeconds).then([this] { press(); });
        // Covers the move and the press down, 0.8 + 0.6 = 1.4 seconds. The 0.6 seconds back up
        // fall into the next round's pause of 1 second.
        co_await seconds(moveSeconds + pressSeconds);
    }
    hand->setActive(false);
}

void HandMoveController::press() {
    hand->tween().scale(pressedScale, pressSeconds).tilt(pressedTilt, pressSeconds).then().scale(1, pressSeconds);
    circle->setActive(true);
    // The last press left the ring at full size and transparent, so both values start over.
    circle->setScale(0);
    circle->setAlpha(1);
    circle->tween().scale(1, pressSeconds).ease(ease::outQuad).alpha(0, pressSeconds).ease(ease::inQuad);
}

} // namespace zentiq
