/*
 * Slides one content node behind a clipped window, along the axis that `axis` indexes in every
 * vector. Drags, the wheel, `scrollTo` and `glide` all end in `setOffset`, which keeps the
 * content, the thumb and the listeners in step. They share one `motion`, and a new drag or scroll
 * cancels the old one. A drag may pull the offset past an end, and letting go springs it back.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/time/timeline.h"
#include "engine/widgets/panel.h"

namespace zentiq::engine {
namespace {

constexpr float wheelStep = 160;
constexpr double wheelSeconds = 0.15;
constexpr float overscrollResistance = 0.35f;
constexpr double springSeconds = 0.3;
constexpr double glideSeconds = 1.1;
/// A finger that rested this long before lifting throws nothing.
constexpr double restSeconds = 0.1;
constexpr float thumbWidth = 8;
constexpr float shortestThumb = 60;

} // namespace

ScrollView::ScrollView(Direction direction, float gap) : axis(direction == Direction::Horizontal ? 0 : 1) {
    setCatchesPointer(true);
    setClipsChildren(true);

    content_ = &make<Node>();
    content_->setCullsChildren(true);
    content_->editLayout() = {.width = axis == 0 ? Sizing::Hug : Sizing::Fill,
                              .height = axis == 0 ? Sizing::Fill : Sizing::Hug,
                              .anchor = Align::TopLeft,
                              .flow = axis == 0 ? Flow::Row : Flow::Column,
                              .gap = gap};

    thumb = &make<Panel>(PanelStyle{.color = white.withAlpha(0.3f), .radius = PanelStyle::round});
    // Anchored where the track starts, so that position 0 matches offset 0.
    thumb->editLayout() = {.anchor = axis == 0 ? Align::BottomLeft : Align::TopRight, .floating = true};
    thumb->setSize({thumbWidth, thumbWidth});
    thumb->setAlpha(0);
}

float ScrollView::maxOffset() const {
    return std::max(content_->size()[axis] + layout().padding.total()[axis] - size()[axis], 0.0f);
}

void ScrollView::setOffset(float offset) {
    offset_ = offset;
    Vec2 shift;
    shift[axis] = forward() * offset;
    content_->setPosition(shift);
    showThumb();
    onScroll.emit();
}

// The thumb takes the share of the view that the view takes of the content. With a view of 600 and
// a range of 1800 it is 150 long, and at offset 900 it has moved 225 of its 450. The clamped
// offset keeps it on the track during overscroll.
void ScrollView::showThumb() {
    const float range = maxOffset();
    thumb->setAlpha(range > 0 ? 1 : 0);
    if (range <= 0)
        return;
    const float view = size()[axis];
    const float length = std::max(view * view / (view + range), shortestThumb);
    Vec2 box{thumbWidth, thumbWidth};
    box[axis] = length;
    if (thumb->size() != box)
        thumb->setSize(box);
    Vec2 shift;
    shift[axis] = -forward() * (view - length) * clamped(offset_) / range;
    thumb->setPosition(shift);
}

void ScrollView::onLayout() {
    // The content may have shrunk. Listeners must not run in the middle of a layout, so this waits for a frame.
    after(0, [this] { setOffset(dragging || motion.running() ? offset_ : clamped(offset_)); });
}

void ScrollView::scrollTo(float offset, double seconds) {
    motion.cancel();
    destination = clamped(offset);
    if (seconds <= 0)
        setOffset(destination);
    else
        motion = tween().value(offset_, destination, seconds, [this](float at) { setOffset(at); }).ease(ease::outCubic);
}

// Up is positive, so in a column a target 200 below the middle gives -200 and raises the offset by
// 200.
void ScrollView::centreOn(const Node& target, double seconds) {
    const Vec2 fromMiddle = toLocal(target.worldRect().centre()) - localRect().centre();
    scrollTo(offset_ - forward() * fromMiddle[axis], seconds);
}

// Accepts a drag with at least half as much movement along the axis as across it: 5 along and 10
// across will do, 5 and 11 will not.
bool ScrollView::acceptsDrag(Vec2 direction) const {
    return maxOffset() > 0 && std::abs(direction[axis]) >= std::abs(direction[1 - axis]) / 2;
}

void ScrollView::onDrag(Vec2 worldDelta) {
    motion.cancel();
    const float step = forward() * worldDelta[axis] / std::max(worldScale()[axis], 0.01f);
    const double now = Timeline::instance().now();
    if (!std::exchange(dragging, true)) {
        dragSpeed = unmeasured = 0;
        // Pretends the last move was a frame ago, so the first one has a time to be divided by.
        lastDragTime = now - frames(1);
    }
    // Several moves may come in one frame, with no time between them to measure.
    unmeasured += step;
    if (now > lastDragTime) {
        dragSpeed = mix(dragSpeed, std::exchange(unmeasured, 0) / static_cast<float>(now - lastDragTime), 0.5f);
        lastDragTime = now;
    }
    setOffset(offset_ + (offset_ == clamped(offset_) ? step : step * overscrollResistance));
}

void ScrollView::onDragEnd() {
    dragging = false;
    // The glide starts before `onLetGo`, so that a listener's `scrollTo` replaces it.
    glide(Timeline::instance().now() - lastDragTime < restSeconds ? dragSpeed : 0);
    onLetGo.emit();
}

void ScrollView::glide(float speed) {
    if (offset_ != clamped(offset_))
        return scrollTo(offset_, springSeconds);
    // A cubic ease-out sets off at three times its mean speed, so this continues at the finger's.
    const float reach = clamped(offset_ + speed * static_cast<float>(glideSeconds) / 3) - offset_;
    // An end that cuts the reach short cuts the time equally, which keeps the starting speed: at
    // 3000 a second, 1100 takes 1.1 seconds and 550 takes 0.55. A speed of 0 gives no reach and is
    // not divided by.
    if (reach != 0)
        scrollTo(offset_ + reach, 3 * reach / speed);
}

bool ScrollView::onWheel(float notches) {
    if (maxOffset() <= 0)
        return false;
    // Counts from where the running motion is heading, so quick notches add up: two from offset 0
    // lead to 320, given the room.
    scrollTo((motion.running() ? destination : offset_) - notches * wheelStep, wheelSeconds);
    return true;
}

} // namespace zentiq::engine
