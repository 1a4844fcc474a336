/*
 * Lays tools out as tappable tiles under a heading, filling each row up to the group's column
 * count before starting another.
 */
#include "devtools/tool_grid.h"

namespace zentiq {
namespace {

constexpr float symbolShare = 0.42f;

// The click handler holds its own copy of the tool, so a later tap does not depend on the caller's
// list still existing.
Build<Button> tile(const ToolGroup& group, const Tool& tool) {
    return ui::tappable()
        .fillWidth()
        .height(group.tileHeight)
        .onClick(tool.handler,
                 [tool] {
                     if (tool.clicks)
                         playClick();
                     tool.run();
                 })
        .with(ui::card()
                  .fill()
                  .column()
                  .padding({Gap::small, 0, Gap::small, Gap::tiny})
                  .with(ui::symbol(tool.symbol, group.tileHeight * symbolShare).color(group.tint),
                        ui::label(tool.text, style::caption.colored(palette::text)).fillWidth()));
}

} // namespace

Build<Node> toolGrid(const ToolGroup& group, const std::vector<Tool>& tools) {
    auto grid =
        ui::column(Gap::small)
            .fillWidth()
            .with(ui::label(group.heading, style::caption).anchor(Align::Left).margin(Insets::xy(Gap::small, 0)));
    Node* row = nullptr;
    for (const Tool& tool : tools) {
        // `as(row)` points `row` at the new row. Five tools in 2 columns make rows of 2, 2 and 1;
        // no tools leave just the heading.
        if (!row || std::ssize(row->children()) == group.columns)
            grid->add(ui::row(Gap::small).as(row).fillWidth());
        row->add(tile(group, tool));
    }
    return grid;
}

} // namespace zentiq
