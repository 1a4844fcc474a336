/*
 * Sizes a node and its children and then places the children, going down the tree through
 * `layOut`. `arrange` settles axis 0 before axis 1, and on each axis the node's own size before
 * that of the children that fill it. Measuring a child lays it out first, and stretching one to a
 * new length marks it stale, so the same child may be laid out more than once in a pass.
 */
#include "engine/scene/arranger.h"

namespace zentiq::engine {

void Arranger::layOut(Node& node) {
    if (!node.layoutStale)
        return;
    // Cleared before the work, so that a mark set during it is not wiped.
    node.layoutStale = false;
    node.arranging = true;
    Arranger(node).arrange();
    node.onLayout();
    // `onLayout` may fit the children to the size it has just learnt.
    if (std::ranges::any_of(node.children_, [](const auto& child) { return child->layoutStale; }))
        Arranger(node).arrange();
    node.arranging = false;
}

void Arranger::arrange() {
    for (const int axis : {0, 1}) {
        if (layout.sizing(axis) == Sizing::Hug)
            node.size_[axis] = std::max(contentLength(axis), node.naturalLength(axis)) + layout.padding.total()[axis];
        stretchChildren(axis);
    }
    // This place is final for floating children and in a stack. In a line or grid, the children
    // that flow are placed again below.
    for (const auto& child : node.children_) {
        layOut(*child);
        place(*child, child->layout_.floating ? outerBox() : innerBox());
    }
    if (layout.flow == Flow::Grid)
        placeInGrid();
    else if (layout.flow != Flow::Stack)
        placeInLine(flowsAlong(0) ? 0 : 1);
}

float Arranger::outerLength(Node& child, int axis) {
    layOut(child);
    return child.size_[axis] + child.layout_.margin.total()[axis];
}

int Arranger::flowingCount() const {
    return static_cast<int>(std::ranges::count_if(node.children_, [](const auto& child) { return flows(*child); }));
}

// Children that fill the axis are left out, since their length comes from this node's and would
// otherwise feed back into it.
float Arranger::largestChild(int axis) const {
    float largest = 0;
    for (const auto& child : node.children_)
        if (flows(*child) && !fills(*child, axis))
            largest = std::max(largest, outerLength(*child, axis));
    return largest;
}

// The gaps count every flowing child, even where the lengths of filling ones are left out: three
// children with a gap of 10 always add 20.
float Arranger::lineLength(int axis, bool countFilling) const {
    float length = layout.gap * static_cast<float>(std::max(flowingCount() - 1, 0));
    for (const auto& child : node.children_)
        if (flows(*child) && (countFilling || !fills(*child, axis)))
            length += outerLength(*child, axis);
    return length;
}

float Arranger::contentLength(int axis) const {
    if (flowsAlong(axis))
        return lineLength(axis, false);
    if (layout.flow != Flow::Grid)
        return largestChild(axis);
    // Rows are rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3. There must be at least
    // one column.
    const int cells = axis == 0 ? layout.columns : (flowingCount() + layout.columns - 1) / layout.columns;
    // Each cell brings a gap and the last one is taken off: 3 cells of 50 with a gap of 10 make
    // 170. With no rows this would fall below 0, hence the limit.
    return std::max(static_cast<float>(cells) * (largestChild(axis) + layout.gap) - layout.gap, 0.0f);
}

void Arranger::stretchChildren(int axis) const {
    const auto filling =
        std::ranges::count_if(node.children_, [&](const auto& c) { return flows(*c) && fills(*c, axis); });
    float share = innerBox().size()[axis];
    // Filling children split what the others and the gaps leave. In 300 units, a fixed child of 80
    // and two filling ones with gaps of 10 leave 200, so each gets 100.
    if (flowsAlong(axis) && filling > 0)
        share = (share - lineLength(axis, false)) / static_cast<float>(filling);
    else if (layout.flow == Flow::Grid)
        share = axis == 0 ? (share + layout.gap) / static_cast<float>(layout.columns) - layout.gap : largestChild(axis);

    for (const auto& child : node.children_) {
        if (!fills(*child, axis))
            continue;
        const float room = child->layout_.floating ? node.size_[axis] : share;
        const float length = std::max(room - child->layout_.margin.total()[axis], 0.0f);
        // Only a length that really changed makes the child stale, so a settled subtree is not
        // laid out again.
        if (std::exchange(child->size_[axis], length) != length)
            child->layoutStale = true;
    }
}

void Arranger::place(Node& child, const Rect& room) const {
    const Align fallback = child.layout_.floating ? Align::Centre : layout.content;
    const Rect box = room.inset(child.layout_.margin);
    const Vec2 corner = box.min + (box.size() - child.size_) * fractionOf(child.layout_.anchor.value_or(fallback));
    // A node's place is where its pivot lies, not its corner: a width of 40 with pivot 0.5 and its
    // corner at 100 gives 120.
    child.place = corner + child.size_ * child.pivot;
}

void Arranger::placeInLine(int axis) const {
    const Rect box = innerBox();
    const float length = lineLength(axis, true);
    // The line is set as one block within the box, now counting the filling children, whose
    // lengths are known by this point.
    const float start = box.min[axis] + (box.size()[axis] - length) * fractionOf(layout.content)[axis];
    float used = 0;
    for (const auto& child : node.children_) {
        if (!flows(*child))
            continue;
        const float own = outerLength(*child, axis);
        Rect room = box;
        // A column runs downwards, against the y axis.
        room.min[axis] = axis == 0 ? start + used : start + length - used - own;
        room.max[axis] = room.min[axis] + own;
        place(*child, room);
        used += own + layout.gap;
    }
}

void Arranger::placeInGrid() const {
    const Rect box = innerBox();
    // The pitch is a cell plus its gap, and every row is as tall as the largest child. Child 4 in
    // 3 columns lands in row 1, column 1, with rows counted from the top.
    const Vec2 pitch{(box.size().x + layout.gap) / static_cast<float>(layout.columns), largestChild(1) + layout.gap};
    const Vec2 cell = pitch - Vec2{layout.gap, layout.gap};
    int index = 0;
    for (const auto& child : node.children_) {
        if (!flows(*child))
            continue;
        const int row = index / layout.columns;
        const Vec2 corner{box.min.x + pitch.x * static_cast<float>(index % layout.columns),
                          box.max.y - pitch.y * static_cast<float>(row) - cell.y};
        place(*child, {corner, corner + cell});
        ++index;
    }
}

} // namespace zentiq::engine
