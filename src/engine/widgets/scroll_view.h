#pragma once

#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace zentiq::engine {

/// A window on a longer column or row, moved by dragging and the wheel, with inertia and a spring at each end.
class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical };

    explicit ScrollView(Direction direction = Direction::Vertical, float gap = 0);

    /// The column or row that scrolls. It is as wide (or high) as the view.
    Node& content() { return *content_; }

    /// How far the content has moved from its start, in the view's units.
    float offset() const { return offset_; }
    float maxOffset() const;
    void scrollTo(float offset, double seconds = 0);
    /// Brings a node of the content as near to the middle as the ends allow.
    void centreOn(const Node& target, double seconds = 0);

    Signal<> onScroll;
    /// The finger has lifted. A listener may `scrollTo` somewhere in place of the glide.
    Signal<> onLetGo;

    void onPress() override { motion.cancel(); }
    void onClick() override { glide(0); }
    bool acceptsDrag(Vec2 direction) const override;
    void onDrag(Vec2 worldDelta) override;
    void onDragEnd() override;
    bool onWheel(float notches) override;

protected:
    void onLayout() override;

private:
    void setOffset(float offset);
    void glide(float speed);
    void showThumb();
    float clamped(float offset) const { return std::clamp(offset, 0.0f, maxOffset()); }
    /// The way along the axis that the content moves as the offset grows.
    float forward() const { return axis == 0 ? -1 : 1; }

    int axis;
    Node* content_ = nullptr;
    Node* thumb = nullptr;
    Task motion;
    float offset_ = 0;
    float destination = 0;
    bool dragging = false;
    float dragSpeed = 0;
    float unmeasured = 0;
    double lastDragTime = 0;
};

} // namespace zentiq::engine
