/*
 * Measures the stroke between press and release, scales it to display pixels and reports one of
 * eight directions, or None for a tap.
 */
#include "rewards/cards/swipe_detector.h"

#include "engine/scene/stage.h"

namespace zentiq {
namespace {

constexpr float MinSwipeLength = 5;
/// A stroke within 30 degrees of an axis runs along it.
constexpr float straightLimit = 0.5f;

} // namespace

Swipe classifySwipe(Vec2 stroke) {
    // Returning here also keeps a zero length out of the division below.
    if (stroke.length() < MinSwipeLength)
        return Swipe::None;
    // A stroke of (30, 10) becomes about (0.95, 0.32); y is under the limit, so it is Right.
    const auto [x, y] = stroke / stroke.length();
    if (std::abs(x) < straightLimit)
        return y > 0 ? Swipe::Up : Swipe::Down;
    if (std::abs(y) < straightLimit)
        return x < 0 ? Swipe::Left : Swipe::Right;
    if (y > 0)
        return x < 0 ? Swipe::UpLeft : Swipe::UpRight;
    return x < 0 ? Swipe::DownLeft : Swipe::DownRight;
}

SwipeDetector::SwipeDetector(std::function<void(Swipe)> onSwipe) : onSwipe(std::move(onSwipe)) {
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill};
    setCatchesPointer(true);
}

void SwipeDetector::onPress() {
    firstPressPos = stage().input().position();
}

void SwipeDetector::onRelease() {
    onSwipe(classifySwipe((stage().input().position() - firstPressPos) * stage().scaleFactor()));
}

} // namespace zentiq
