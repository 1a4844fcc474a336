/*
 * Keeps a small tag swinging back and forth along a parabola for as long as a rewarded video is
 * available and the device is online. checkVideoAdAndShowFree starts or stops the motion according
 * to both conditions, and swing chains itself with the side reversed until stopAnim cancels it.
 * The isAnimRunning flag makes repeated starts and stops harmless.
 */
#include "game_screen/widgets/free_noti_animation.h"

#include "app/ui/kit/pieces.h"
#include "app/utillites.h"
#include "online/ads/ads_manager.h"

namespace zentiq {
namespace {

constexpr double timeRotation = 1.4;
constexpr double timeMove = 1.3;
constexpr float angle = 15;

constexpr int segments = 4;
constexpr int pointsPerSide = 8;

// Sixteen points on the parabola y = x², from x = 8/3 to x = -8/3.
Vec2 pathPoint(int index) {
    // Zero is skipped: index 7 gives x = 1/3 and index 8 gives x = -1/3.
    const int steps = index < pointsPerSide ? pointsPerSide - index : pointsPerSide - 1 - index;
    const float x = static_cast<float>(steps) / 3;
    return {x, x * x};
}

Vec2 alongPath(float share) {
    // A share of 1 would select segment 4, whose points do not exist. The cap keeps it at the end
    // of segment 3.
    const int segment = std::min(static_cast<int>(share * segments), segments - 1);
    const int first = segment * 4;
    const Bezier curve{pathPoint(first), pathPoint(first + 1), pathPoint(first + 2), pathPoint(first + 3)};
    return curve.at(share * segments - static_cast<float>(segment));
}

} // namespace

FreeNotiAnimation::FreeNotiAnimation() {
    editLayout() = {.anchor = Align::TopRight, .floating = true};
    setPosition({Gap::small, Gap::medium});
    add(ui::stack().as(freeRect).hidden().with(ui::badge("FREE").setUp([](Node& tag) {
        tag.editLayout().floating = false;
        tag.setPosition({});
    })));
}

bool FreeNotiAnimation::checkVideoAdAndShowFree() {
    if (ads().isRewardedVideoAvailable() && Utillites::isInternetAvailable())
        return runNotiAnim();
    stopAnim();
    return false;
}

bool FreeNotiAnimation::runNotiAnim() {
    // A second start must not save a half-swung angle as the resting rotation.
    if (!std::exchange(isAnimRunning, true)) {
        freeRect->setActive(true);
        freeOrgRotation = freeRect->rotation();
        freeRect->setPosition(pathPoint(0));
        swing(1);
    }
    return true;
}

void FreeNotiAnimation::swing(float side) {
    // A negative side mirrors x, so each swing sets out from the end where the previous one
    // arrived.
    const auto sweep = [this, side](float share) { freeRect->setPosition(alongPath(share) * Vec2{side, 1}); };
    freeRect->tween().value(0, 1, timeMove, sweep).rotate(side * angle, timeRotation).then([this, side] {
        swing(-side);
    });
}

void FreeNotiAnimation::stopAnim() {
    if (!std::exchange(isAnimRunning, false))
        return;
    freeRect->cancelTweens();
    freeRect->setRotation(freeOrgRotation);
    freeRect->setPosition({});
}

} // namespace zentiq
