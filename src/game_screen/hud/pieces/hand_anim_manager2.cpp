/*
 * Plays a looping hint in which a hand slides to a target and taps it. startHandAnim() starts two
 * tasks: a watcher that follows the target and looks for a touch, and the play() routine that
 * times the loops. Either one ends in stopHandAnim(), which hides the node, cancels both and
 * reports the loop number.
 */
#include "game_screen/hud/pieces/hand_anim_manager2.h"

#include "app/ui/art.h"
#include "engine/scene/stage.h"
#include "engine/widgets/builders.h"

namespace zentiq {
namespace {

constexpr Vec2 handStartPos{-180, 90};
constexpr Vec2 handEndPos{-39, 69};
constexpr float handSide = 168;
/// Brings the fingertip onto the target's middle at the end of the way.
constexpr float handAngle = -166;
constexpr float pressedScale = 0.88f;
constexpr float ringSide = 110;

constexpr double moveSeconds = 1.2;
constexpr double tapSeconds = 1;
/// Down, up, down.
constexpr int tapSteps = 3;

} // namespace

HandAnimManager2::HandAnimManager2(Node& target) : TargetUIObject(target) {
    editLayout().floating = true;
    add(ui::panel({.radius = PanelStyle::round, .border = 8, .hollow = true}).as(circleImage).size(ringSide),
        ui::image(art::hand).as(handImage).size(handSide).rotation(handAngle));
    setActive(false);
}

void HandAnimManager2::startHandAnim(int noOfAnimLoop, Callback<int> onStop) {
    // A call during a running hint is ignored, and its `onStop` is never called.
    if (active())
        return;
    setActive(true);
    onAnimStop = std::move(onStop);
    // Starts from the present state of the input, so a finger already down does not count; only a
    // new press stops the hint.
    everyFrame([this, wasDown = stage().input().isDown()]() mutable {
        setWorldPosition(TargetUIObject.worldPosition());
        const bool isDown = stage().input().isDown();
        if (!std::exchange(wasDown, isDown) && isDown)
            stopHandAnim();
    });
    setWorldPosition(TargetUIObject.worldPosition());
    start(play(noOfAnimLoop));
}

Routine HandAnimManager2::play(int noOfAnimLoop) {
    // One loop lasts 1.2 + 3 * 1 = 4.2 s.
    for (animLoopCount = 1; animLoopCount <= noOfAnimLoop; ++animLoopCount) {
        showTap(false);
        handImage->setPosition(handStartPos);
        handImage->tween().move(handEndPos, moveSeconds);
        co_await seconds(moveSeconds);
        for (int step = 0; step < tapSteps; ++step) {
            showTap(step % 2 == 0);
            co_await seconds(tapSeconds);
        }
    }
    stopHandAnim();
}

void HandAnimManager2::showTap(bool down) {
    handImage->setScale(down ? pressedScale : 1);
    circleImage->setAlpha(down ? 1 : 0);
}

void HandAnimManager2::stopHandAnim() {
    // Lets `onAnimStop` be called just once for each start.
    if (!active())
        return;
    setActive(false);
    cancelTasks();
    handImage->cancelTweens();
    onAnimStop(animLoopCount);
}

} // namespace zentiq
