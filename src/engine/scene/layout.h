#pragma once

#include "engine/base/geometry.h"

#include <optional>

namespace zentiq::engine {

enum class Sizing {
    /// As large as the content: the children, the text or the picture.
    Hug,
    Fixed,
    /// As large as the parent allows. Along a row or column, an equal share of what the others leave.
    Fill,
};

/// How a node sets out its children. Inactive children take no room.
enum class Flow { Stack, Row, Column, Grid };

/// Layout gives each node a place in its parent. The node's `position` is an offset from that place, so animation
/// and layout never fight over it.
struct Layout {
    Sizing width = Sizing::Hug;
    Sizing height = Sizing::Hug;
    /// Where this node sits in the room it is given. Unset, it follows the parent's `content`.
    std::optional<Align> anchor;
    Insets margin;
    /// Ignores the parent's flow and padding and adds nothing to its size: a badge, a glow, a backdrop.
    bool floating = false;

    Flow flow = Flow::Stack;
    Align content = Align::Centre;
    Insets padding;
    float gap = 0;
    /// For a grid, whose cells are all as large as its largest child.
    int columns = 1;

    Sizing sizing(int axis) const { return axis == 0 ? width : height; }
};

} // namespace zentiq::engine
