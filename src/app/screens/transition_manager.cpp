/*
 * Moves and scales the node of a screen for its coming and going. Each function first cancels the
 * tweens under way, so two movements never pull at the same node.
 */
#include "app/screens/transition_manager.h"

#include "engine/scene/stage.h"

namespace zentiq::TransitionManager {
namespace {

constexpr double enteryTime = 1;
constexpr double dialogTime = 0.5;
constexpr double exitTime = 0.25;
constexpr float overShoot = 0.15f;
constexpr float period = 0.65f;
constexpr float referenceWidth = 1080;
constexpr float asideAtReferenceWidth = 1200;
constexpr float asideOnNarrowDisplays = 1800;

// A display 1080 pixels wide gives 1200, one of 1440 gives 1600, and one below 1080 gives 1800,
// each raised to the canvas width if that is larger.
float offScreenXPos() {
    const float widths = stage().displaySize().x / referenceWidth;
    // A small display in landscape is wider on the canvas than its pixels suggest.
    return std::max(widths < 1 ? asideOnNarrowDisplays : widths * asideAtReferenceWidth, stage().canvasSize().x);
}

} // namespace

void pushIn(Node& screen, std::function<void()> onComplete) {
    setOffScreenPos(screen);
    screen.tween()
        .moveX(0, enteryTime)
        .ease(ease::outElastic.withOvershoot(overShoot).withPeriod(period))
        .then(std::move(onComplete));
}

void pushInDialog(Node& screen, std::function<void()> onComplete) {
    screen.cancelTweens();
    screen.setX(0);
    screen.setScale(0);
    screen.tween().scale(1, dialogTime).ease(ease::outBack).then(std::move(onComplete));
}

// Starts from wherever the screen is, so one that is closed while still sliding in turns round
// without a jump.
void popOut(Node& screen, std::function<void()> onComplete) {
    screen.cancelTweens();
    screen.tween().moveX(offScreenXPos(), exitTime).then(std::move(onComplete));
}

void setOffScreenPos(Node& screen) {
    screen.cancelTweens();
    screen.setScale(1);
    screen.setX(offScreenXPos());
}

} // namespace zentiq::TransitionManager
