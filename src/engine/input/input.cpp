/*
 * Turns queued events into calls on the nodes of a tree. `dispatch` takes them in order and hands
 * each to `deliver`; a press picks the node under the pointer, a move may turn the press into a
 * drag, and a release ends either.
 */
#include "engine/input/input.h"

#include "engine/widgets/text_field.h"

namespace zentiq::engine {
namespace {

using Kind = InputEvent::Kind;

// Goes depth first from the last child to the first, and a node is asked only after its children
// have declined. An inactive node shuts out its whole subtree.
bool offerBackKey(Node& node) {
    if (!node.active())
        return false;
    for (size_t i = node.children().size(); i-- > 0;)
        if (offerBackKey(*node.children()[i]))
            return true;
    return node.onBackKey();
}

} // namespace

void Input::dispatch() {
    bool movedHeld = false;
    while (!queue.empty()) {
        // With two moves and an Up queued while the pointer is held, the first call delivers the
        // moves and the next one the Up, so the last held position can be seen.
        if (movedHeld && queue.front().kind == Kind::Up)
            return;
        const InputEvent event = std::move(queue.front());
        queue.pop_front();
        guarded([&] { deliver(event); });
        if (event.kind == Kind::Down || event.kind == Kind::Up || event.kind == Kind::Back)
            return;
        movedHeld = movedHeld || (down && event.kind == Kind::Move);
    }
}

void Input::deliver(const InputEvent& event) {
    switch (event.kind) {
    case Kind::Down:
        // Ends a press that is still held, and must come before the position changes, since
        // `release` tests for a click at the old one.
        release();
        position_ = event.position;
        return press();
    case Kind::Move: return move(event.position);
    case Kind::Up: return release();
    case Kind::Wheel: return turnWheel(event.notches);
    case Kind::Back: offerBackKey(root); return;
    case Kind::Enter: return setFocus(nullptr);
    case Kind::Text:
        if (TextField* field = focus())
            field->type(event.text);
        return;
    case Kind::Backspace:
        if (TextField* field = focus())
            field->backspace();
        return;
    }
}

void Input::press() {
    down = true;
    strayed = false;
    pressPosition = position_;
    Node* hit = root.hitTest(position_);
    pressed = hit && hit->interactive() ? hit : nullptr;
    setFocus(dynamic_cast<TextField*>(pressed.get()));
    if (pressed)
        pressed->onPress();
}

void Input::move(Vec2 to) {
    const Vec2 delta = to - std::exchange(position_, to);
    // The distance is measured from the press, but the drag's first delta is only the latest move:
    // at threshold 30, moves of 20 and then 15 in one direction start a drag with 15.
    if (down && !strayed && distance(to, pressPosition) > dragThreshold)
        beginDrag();
    if (dragged)
        dragged->onDrag(delta);
}

void Input::beginDrag() {
    Node* taker = pressed.get();
    while (taker && !taker->acceptsDrag(position_ - pressPosition))
        taker = taker->parent();
    strayed = true;
    dragged = taker;
    // An ancestor took the drag, so the pressed node is let go now and can no longer be clicked.
    if (taker && taker != pressed.get())
        std::exchange(pressed, {})->onRelease();
}

void Input::release() {
    down = false;
    if (const auto node = std::exchange(dragged, {}))
        node->onDragEnd();
    const auto node = std::exchange(pressed, {});
    if (!node)
        return;
    // Decided before `onRelease`, which may change the tree; the node is tested again afterwards
    // for the same reason.
    const bool clicked = !strayed && root.hitTest(position_) == node.get() && node->interactive();
    node->onRelease();
    if (clicked && node)
        node->onClick();
}

void Input::turnWheel(float notches) {
    Node* node = root.hitTest(position_);
    while (node && !(node->interactive() && node->onWheel(notches)))
        node = node->parent();
}

TextField* Input::focus() const {
    return focused && focused->activeInHierarchy() ? static_cast<TextField*>(focused.get()) : nullptr;
}

void Input::setFocus(TextField* field) {
    auto* previous = static_cast<TextField*>(focused.get());
    if (field == previous)
        return;
    // Set before the callbacks, so that a call to `focus` from within them already finds the new
    // field.
    focused = field;
    if (previous)
        previous->setFocused(false);
    if (field)
        field->setFocused(true);
}

} // namespace zentiq::engine
