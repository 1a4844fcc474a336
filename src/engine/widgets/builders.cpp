/*
 * Starts Build chains: each function makes a widget or a plain Node, some with their layout
 * already set, for the caller to extend.
 */
#include "engine/widgets/builders.h"

namespace zentiq::engine::ui {

Build<Node> stack() {
    return make<Node>();
}

Build<Node> row(float gap) {
    // Returning by value moves the node out before the temporary that row refers to dies.
    return stack().row(gap);
}

Build<Node> column(float gap) {
    return stack().column(gap);
}

Build<Node> grid(int columns, float gap) {
    return stack().grid(columns, gap);
}

Build<Node> spacer() {
    return stack().fill();
}

Build<Image> image(Sprite sprite) {
    return make<Image>(sprite);
}

Build<Panel> panel(const PanelStyle& style) {
    return make<Panel>(style);
}

Build<Label> label(std::string_view text, const TextStyle& style) {
    return make<Label>(text, style);
}

Build<Button> tappable() {
    return make<Button>();
}

} // namespace zentiq::engine::ui
