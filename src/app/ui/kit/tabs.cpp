/*
 * Draws a strip of buttons of which one is shown as chosen. `Tabs::select` goes through the
 * strip's children and tells each tab whether it is the one, and the tab then fades its plate and
 * recolours its label. Nothing here calls `select`, so the code that builds the strip does it, for
 * the first choice too.
 */
#include "app/ui/kit/tabs.h"

namespace zentiq {
namespace {

constexpr float inset = 8;
constexpr float radius = 42;
constexpr float pictureSide = 60;
constexpr double fadeSeconds = 0.12;

// 42 - 8 = 34 gives the plate's corners the same centre as the strip's, which lie `inset` further
// out.
constexpr PanelStyle plateStyle{.color = palette::band, .radius = radius - inset, .sheen = 0.18f, .lip = 8};

} // namespace

Tab::Tab(std::string_view text, Sprite picture) {
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill, .flow = Flow::Row, .gap = Gap::small};
    add(ui::panel(plateStyle).as(plate).floating().fill().alpha(0), ui::image(picture).size(pictureSide),
        ui::label(text, style::value.sized(style::body.size).colored(palette::softText)).as(label));
}

void Tab::setSelected(bool selected) {
    setInteractable(!selected);
    label->setColor(selected ? palette::text : palette::softText);
    // Stops a fade that is still running, so that quick changes do not pull the plate both ways.
    plate->cancelTweens();
    plate->tween().alpha(selected ? 1 : 0, fadeSeconds);
}

Tabs::Tabs() : Panel({.color = palette::well, .radius = radius, .border = 3, .borderColor = palette::rim}) {
    editLayout() = {.width = Sizing::Fill, .flow = Flow::Row, .padding = Insets::all(inset)};
    setHeight(Metrics::touchTarget + inset);
}

void Tabs::select(const Tab& chosen) {
    // Children of other kinds are passed over. A `chosen` from another strip leaves every tab here
    // unselected.
    for (const auto& child : children())
        if (auto* tab = dynamic_cast<Tab*>(child.get()))
            tab->setSelected(tab == &chosen);
}

Build<Tabs> ui::tabs() {
    return make<Tabs>();
}

Build<Tab> ui::tab(std::string_view text, Sprite picture) {
    return make<Tab>(text, picture);
}

} // namespace zentiq
