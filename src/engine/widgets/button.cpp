/*
 * Turns taps and the back key into calls of one handler, both through onClick, which stays quiet
 * unless the button is interactable.
 */
#include "engine/widgets/button.h"

namespace zentiq::engine {
namespace {

constexpr float smallestTarget = 120;

} // namespace

void Button::setHandler(std::string name, std::function<void()> newHandler) {
    setName(std::move(name));
    handler = std::move(newHandler);
}

void Button::onPress() {
    showPressed(interactable_);
}

void Button::onRelease() {
    showPressed(false);
}

void Button::onClick() {
    // A copy, because the handler may replace itself.
    if (const auto action = handler; action && interactable_)
        action();
}

bool Button::onBackKey() {
    // Read first, so nothing of the button is touched after a handler that may destroy it.
    const bool answers = answersBackKey;
    if (answers && interactive())
        onClick();
    return answers;
}

bool Button::contains(Vec2 local) const {
    const Rect box = localRect();
    // A 40 by 200 box is tested as 120 by 200.
    return Rect::around(box.centre(), {std::max(box.size().x, smallestTarget), std::max(box.size().y, smallestTarget)})
        .contains(local);
}

} // namespace zentiq::engine
