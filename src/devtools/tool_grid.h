#pragma once

#include "app/ui/kit/kit.h"

namespace zentiq {

/// One tile of a developer screen.
struct Tool {
    /// The button's name.
    std::string handler;
    std::string_view symbol;
    std::string_view text;
    std::function<void()> run;
    bool clicks = true;
};

struct ToolGroup {
    std::string_view heading;
    Color tint;
    int columns = 2;
    float tileHeight = 270;
};

/// A heading over rows of tiles, as wide as its parent.
Build<Node> toolGrid(const ToolGroup& group, const std::vector<Tool>& tools);

} // namespace zentiq
