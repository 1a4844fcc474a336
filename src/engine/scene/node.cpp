/*
 * Keeps the tree of boxes: who owns whom, in which order, how large each is and where it lies.
 * Changes to the tree or a layout mark nodes stale up towards the root, and the next call that
 * needs a size or a world transform has `Arranger` settle them. Painting walks children from first
 * to last and hit testing from last to first, so what is drawn on top is hit first.
 */
#include "engine/scene/node.h"

#include "engine/draw/painter.h"
#include "engine/scene/arranger.h"
#include "engine/scene/stage.h"
#include "engine/time/timeline.h"

#include <ranges>

namespace zentiq::engine {

Node::~Node() {
    endLife();
    // Last first, as members are destroyed: a later child may rely on an earlier one.
    while (!children_.empty()) {
        // The child leaves the list and loses its parent before its destructor runs, so it cannot
        // climb into this half-destroyed node.
        const std::unique_ptr<Node> child = std::move(children_.back());
        children_.pop_back();
        child->parent_ = nullptr;
    }
}

Node& Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    invalidateLayout();
    return *children_.back();
}

// Needs a parent. The pointer is moved out before the entry is erased, because erasing an entry
// that still owned this node would delete it.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*entry);
    siblings.erase(entry);
    std::exchange(parent_, nullptr)->invalidateLayout();
    return self;
}

void Node::reparent(Node& newParent) {
    if (!parent_)
        return;
    // Read while the old ancestors still apply. Only the position is carried over; scale and
    // rotation follow the new parent.
    const Vec2 world = worldPosition();
    newParent.adopt(detach());
    setWorldPosition(world);
}

void Node::bringToFront() {
    if (Node* owner = parent_; owner && owner->children_.back().get() != this)
        owner->adopt(detach());
}

void Node::sendToBack() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Moves one entry to the start and keeps the others in order: sending C back turns A B C D
    // into C A B D.
    std::rotate(siblings.begin(), entry, entry + 1);
    parent_->invalidateLayout();
}

void Node::destroy() {
    if (!parent_ || !alive())
        return;
    visit([](Node& node) { node.endLife(); });
    Stage::instance().bury(detach());
}

void Node::destroyChildren() {
    while (alive() && !children_.empty())
        children_.back()->destroy();
}

void Node::visit(const std::function<void(Node&)>& visitor) {
    visitor(*this);
    for (const auto& child : children_)
        child->visit(visitor);
}

void Node::setActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    if (parent_)
        parent_->invalidateLayout();
    // Below an inactive parent nothing switches in effect, so no handler runs.
    if (!parent_ || parent_->activeInHierarchy())
        notifyActive(active);
}

void Node::notifyActive(bool isActive) {
    onActiveChanged(isActive);
    // By index, because a handler may add children.
    for (size_t i = 0; i < children_.size(); ++i) // NOLINT(modernize-loop-convert)
        if (children_[i]->active_)
            children_[i]->notifyActive(isActive);
}

bool Node::activeInHierarchy() const {
    return active_ && (!parent_ || parent_->activeInHierarchy());
}

void Node::setPivot(Vec2 newPivot) {
    pivot = newPivot;
    invalidateLayout();
}

Vec2 Node::size() const {
    ensureLayout();
    return size_;
}

void Node::setSize(Vec2 size) {
    setWidth(size.x);
    setHeight(size.y);
}

void Node::setWidth(float width) {
    editLayout().width = Sizing::Fixed;
    size_.x = width;
}

void Node::setHeight(float height) {
    editLayout().height = Sizing::Fixed;
    size_.y = height;
}

// Marks the layout stale before the caller writes to it. Edit the reference at once: a write made
// after the next layout pass goes unnoticed.
Layout& Node::editLayout() {
    invalidateLayout();
    return layout_;
}

void Node::invalidateLayout() {
    for (Node* node = this; node && !node->arranging; node = node->parent_)
        node->layoutStale = true;
}

// Sizes depend on ancestors as well as children, so the pass starts at the root. The climb stops
// at a node being arranged, and then nothing runs: a size read during a pass is whatever has been
// worked out so far.
void Node::ensureLayout() const {
    const Node* root = this;
    while (root->parent_ && !root->arranging)
        root = root->parent_;
    // Layout is a cache of the tree, so bringing it up to date is no change that a caller could tell.
    if (root->layoutStale && !root->arranging)
        Arranger::layOut(const_cast<Node&>(*root));
}

Rect Node::localRect() const {
    // `size()` settles the layout, so `size_` is fresh below. A 100 by 40 node with a centred
    // pivot gives (-50, -20) to (50, 20).
    const Vec2 corner = -(size() * pivot);
    return {corner, corner + size_};
}

Transform Node::localTransform() const {
    Vec2 stretch = scale_;
    // Tilting about one axis shortens the other by the cosine: 60 degrees about y halves the
    // width, and 180 mirrors it.
    if (tilt_ != Vec2{})
        stretch = stretch * Vec2{std::cos(radians(tilt_.y)), std::cos(radians(tilt_.x))};
    const Vec2 right = rotation_ == 0 ? Vec2{1, 0} : Vec2::atAngle(rotation_);
    return {right * stretch.x, Vec2{-right.y, right.x} * stretch.y, place + position_};
}

Transform Node::worldTransform() const {
    ensureLayout();
    Transform transform = localTransform();
    for (const Node* node = parent_; node; node = node->parent_)
        transform = node->localTransform() * transform;
    return transform;
}

void Node::setWorldPosition(Vec2 world) {
    const Vec2 inParent = parent_ ? parent_->toLocal(world) : world;
    // Under a parent, `toLocal()` has just settled the layout, so `place` must be read after it.
    position_ = inParent - place;
}

bool Node::overlapsCircle(Vec2 worldCentre, float radius) const {
    return distance(worldRect().nearest(worldCentre), worldCentre) <= radius;
}

bool Node::onScreen() const {
    // Touching counts, so that a node scaled to nothing still does.
    const Rect shared = worldRect().intersection(Stage::instance().canvas().localRect());
    return shared.min.x <= shared.max.x && shared.min.y <= shared.max.y;
}

void Node::cancelTweens() const {
    if (Timeline* timeline = Timeline::tryInstance())
        timeline->cancel(*this, Timeline::Which::Tweens);
}

bool Node::isTweening() const {
    return Timeline::instance().hasTweens(*this);
}

void Node::paintTree(Painter& painter) const {
    if (!active_ || alpha_ <= 0 || scale_.x == 0 || scale_.y == 0)
        return;
    // Comes before `localTransform()`, which reads `place` without settling the layout itself.
    const Rect box = localRect();
    const float dip = pressScale();
    const Painter::Scope scope(painter, localTransform() * Transform{{dip, 0}, {0, dip}}, alpha_);
    if (color_.a > 0)
        paint(painter);
    if (clipsChildren_ && !painter.clipTo(box))
        return;
    for (const auto& child : children_)
        if (!cullsChildren || painter.isNearView(child->localTransform().bounds(child->localRect())))
            child->paintTree(painter);
}

bool Node::interactive() const {
    return interactive_ && (!parent_ || parent_->interactive());
}

Node* Node::hitTest(Vec2 world) {
    // A scale of zero flattens the node, which `toLocal()` could not undo.
    if (!active_ || scale_.x == 0 || scale_.y == 0)
        return nullptr;
    if (clipsChildren_ && !localRect().contains(toLocal(world)))
        return nullptr;
    for (const auto& child : std::views::reverse(children_))
        if (Node* hit = child->hitTest(world))
            return hit;
    return catchesPointer && contains(toLocal(world)) ? this : nullptr;
}

} // namespace zentiq::engine
