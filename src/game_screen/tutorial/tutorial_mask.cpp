/*
 * Dims the canvas except for a hole that shrinks onto a target and can widen again. Set(),
 * HideCutout() and Hide() drive it, and the first two share one tween over cutoutScale. contains()
 * keeps the pointer out of the hole until the closing tween has ended.
 */
#include "game_screen/tutorial/tutorial_mask.h"

#include "app/ui/kit/look.h"
#include "engine/widgets/builders.h"

namespace zentiq {
namespace {

constexpr float wideOpen = 10;
constexpr float cornerRadius = 50;
constexpr double holeSeconds = 1;
constexpr double fadeSeconds = 0.5;

} // namespace

TutorialMask::TutorialMask() {
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill};
    setColor(palette::scrim);
    setActive(false);
    add(ui::panel({.radius = PanelStyle::round, .border = 6, .hollow = true}).as(circularFrame));
}

// scaleHole() has to run before tweenHole(), since the tween starts from cutoutScale. The hole
// thus closes from ten times its size to its own in 1 s, and only then lets the pointer through.
void TutorialMask::Set(Vec2 position, Vec2 size, bool round) {
    setActive(true);
    setAlpha(1);
    setCatchesPointer(true);
    cutout = Rect::around(toLocal(position), size);
    circularFrame->setActive(round);
    circularFrame->setSize(size);
    circularFrame->setPosition(cutout.centre());
    scaleHole(wideOpen);
    tweenHole(1, ease::inSine).then([this] { letsPointerThrough = true; });
}

void TutorialMask::HideCutout() {
    tweenHole(wideOpen, ease::outSine);
}

void TutorialMask::Hide() {
    cancelTweens();
    // Takes effect at once, so the player need not wait for the fade.
    setCatchesPointer(false);
    tween().alpha(0, fadeSeconds).then([this] { setActive(false); });
}

bool TutorialMask::contains(Vec2 local) const {
    return !letsPointerThrough || CutoutMask::contains(local);
}

void TutorialMask::scaleHole(float scale) {
    cutoutScale = scale;
    circularFrame->setScale(scale);
    // The corner radius grows with the hole, which keeps its shape the same at any scale.
    setHole(Rect::around(cutout.centre(), cutout.size() * scale),
            circularFrame->active() ? PanelStyle::round : cornerRadius * scale);
}

Tween TutorialMask::tweenHole(float scale, Ease curve) {
    // Also covers a closing tween cut short, whose final callback might not come.
    letsPointerThrough = false;
    cancelTweens();
    return tween().value(cutoutScale, scale, holeSeconds, [this](float now) { scaleHole(now); }).ease(curve);
}

} // namespace zentiq
