#pragma once

#include "engine/base/callback.h"
#include "engine/base/color.h"
#include "engine/scene/layout.h"
#include "engine/time/tween.h"

#include <string>
#include <utility>
#include <vector>

namespace zentiq::engine {

class Painter;

/// One box in the tree of everything on screen. A node owns its children, which are drawn after it, in order.
/// Its local space has the origin at its pivot and y up; "world" space is the canvas, with the origin at its centre.
class Node : public Owner {
public:
    Node() = default;
    ~Node() override;

    // The tree

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node& adopt(std::unique_ptr<Node> child);
    /// Adds children described with the `ui::` builders.
    template <class... Children>
    void add(Children&&... described) {
        (adopt(std::forward<Children>(described)), ...);
    }
    template <class T, class... Args>
    T& make(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// Moves to another parent, in front of its children, and stays where it is on screen.
    void reparent(Node& newParent);
    void bringToFront();
    void sendToBack();
    /// Leaves the tree and ends everything it owns now; its memory lasts until the end of the frame, so a node may
    /// destroy itself from its own handler.
    void destroy();
    void destroyChildren();
    /// Calls `visitor` on this node and everything under it, parents first. The visitor must not change the tree.
    void visit(const std::function<void(Node&)>& visitor);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// An inactive node is not drawn, takes no room and gets no input; its timers go on.
    bool active() const { return active_; }
    void setActive(bool active);
    bool activeInHierarchy() const;

    // Place

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    /// Degrees, anticlockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Degrees about the x and the y axis, for flips.
    Vec2 tilt() const { return tilt_; }
    void setTilt(Vec2 degrees) { tilt_ = degrees; }
    /// The point it scales and turns about, from (0, 0) at its lower left to (1, 1).
    void setPivot(Vec2 pivot);

    Vec2 size() const;
    void setSize(Vec2 size);
    void setWidth(float width);
    void setHeight(float height);
    const Layout& layout() const { return layout_; }
    Layout& editLayout();
    Rect localRect() const;

    Transform worldTransform() const;
    Vec2 worldPosition() const { return worldTransform().origin; }
    void setWorldPosition(Vec2 world);
    Vec2 worldScale() const { return worldTransform().scale(); }
    Rect worldRect() const { return worldTransform().bounds(localRect()); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().unapply(world); }
    Vec2 toWorld(Vec2 local) const { return worldTransform()(local); }
    bool overlapsCircle(Vec2 worldCentre, float radius) const;
    bool onScreen() const;

    // Look

    /// Multiplies the opacity of this node and its children.
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha; }
    /// The tint of what this node draws itself.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    void setColorAlpha(float alpha) { color_.a = alpha; }
    /// Cuts off what its children draw outside it, and the input there.
    bool clipsChildren() const { return clipsChildren_; }
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }
    /// Skips children whose boxes are well out of view, so that a long list costs what its visible rows do.
    void setCullsChildren(bool culls) { cullsChildren = culls; }

    Tween tween() { return Tween(*this); }
    /// Ends this node's tweens; not its delayed calls, nor its children's tweens.
    void cancelTweens() const;
    bool isTweening() const;

    /// Draws this node and everything under it.
    void paintTree(Painter& painter) const;

    // Input

    /// The pointer passes through a node unless this is set. Opacity plays no part.
    void setCatchesPointer(bool catches) { catchesPointer = catches; }
    /// Off, this node and its children still stop the pointer but hear nothing of it.
    void setInteractive(bool interactive) { interactive_ = interactive; }
    bool interactive() const;
    /// The frontmost node at `world`, in this subtree, that catches the pointer.
    Node* hitTest(Vec2 world);

    /// The pointer's events go to the node it came down on.
    virtual void onPress() {}
    virtual void onRelease() {}
    /// Released over the same node, without a drag in between.
    virtual void onClick() {}
    /// A drag goes to the nearest node, from the pressed one upwards, that accepts its direction.
    virtual bool acceptsDrag(Vec2 /*direction*/) const { return false; }
    virtual void onDrag(Vec2 /*worldDelta*/) {}
    virtual void onDragEnd() {}
    /// The wheel goes upwards from the node under the pointer, and the back key from the frontmost active node
    /// backwards, until one answers true.
    virtual bool onWheel(float /*notches*/) { return false; }
    virtual bool onBackKey() { return false; }

protected:
    virtual void paint(Painter& /*painter*/) const {}
    /// What a hugging node is without children. The width is settled by the time the height is asked for.
    virtual float naturalLength(int /*axis*/) const { return 0; }
    /// Runs after this node has set out its children.
    virtual void onLayout() {}
    /// Runs when `setActive`, here or above, switches this node on or off.
    virtual void onActiveChanged(bool /*activeInHierarchy*/) {}
    /// Scales the drawing alone, so that a held button does not shrink from under the finger.
    virtual float pressScale() const { return 1; }
    virtual bool contains(Vec2 local) const { return localRect().contains(local); }

    void invalidateLayout();

private:
    friend class Arranger;

    std::unique_ptr<Node> detach();
    void notifyActive(bool isActive);
    void ensureLayout() const;
    Transform localTransform() const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::string name_;
    Layout layout_;
    Vec2 place;
    Vec2 position_;
    Vec2 size_;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 scale_{1, 1};
    Vec2 tilt_;
    float rotation_ = 0;
    float alpha_ = 1;
    Color color_;
    bool active_ = true;
    bool clipsChildren_ = false;
    bool cullsChildren = false;
    bool catchesPointer = false;
    bool interactive_ = true;
    bool layoutStale = true;
    bool arranging = false;
};

} // namespace zentiq::engine
