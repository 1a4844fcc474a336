#pragma once

#include "engine/scene/node.h"

namespace zentiq::engine {

/// Works out one node's size and its children's sizes and places from their `Layout`s. Widths are settled before
/// heights, because wrapped text grows taller as it gets narrower.
class Arranger {
public:
    /// Does nothing for a node in which nothing changed.
    static void layOut(Node& node);

private:
    explicit Arranger(Node& node) : node(node), layout(node.layout_) {}

    void arrange();
    float contentLength(int axis) const;
    void stretchChildren(int axis) const;
    void placeInLine(int axis) const;
    void placeInGrid() const;
    void place(Node& child, const Rect& room) const;

    bool flowsAlong(int axis) const { return layout.flow == (axis == 0 ? Flow::Row : Flow::Column); }
    Rect outerBox() const { return {-(node.size_ * node.pivot), node.size_ - node.size_ * node.pivot}; }
    Rect innerBox() const { return outerBox().inset(layout.padding); }
    int flowingCount() const;
    float largestChild(int axis) const;
    float lineLength(int axis, bool countFilling) const;

    static bool flows(const Node& child) { return child.active_ && !child.layout_.floating; }
    static bool fills(const Node& child, int axis) { return child.layout_.sizing(axis) == Sizing::Fill; }
    static float outerLength(Node& child, int axis);

    Node& node;
    const Layout& layout;
};

} // namespace zentiq::engine
