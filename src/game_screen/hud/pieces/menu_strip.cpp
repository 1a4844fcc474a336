/*
 * Builds the row of menu buttons and the shelf behind them. The shelf floats, so it takes no share
 * of the row, and it is added first to lie beneath the buttons.
 */
#include "game_screen/hud/pieces/menu_strip.h"

#include "app/ui/art.h"
#include "app/ui/kit/pieces.h"

namespace zentiq {
namespace {

constexpr float pictureSide = 92;
constexpr float dotSide = 30;
constexpr float shelfDepth = 400;
constexpr float shelfOverhang = 44;
constexpr PanelStyle shelfStyle{.radius = 52, .border = 3, .borderColor = white.withAlpha(0.1f)};

} // namespace

Build<Button> menuButton(const MenuEntry& entry) {
    return ui::tappable()
        .size(Metrics::touchTarget)
        .onClick(entry.buttonName, entry.onClick)
        .with(ui::image(entry.picture).size(pictureSide));
}

MenuStrip::MenuStrip(const std::vector<MenuEntry>& entries) {
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill, .flow = Flow::Row};
    add(ui::panel(shelfStyle)
            .as(bottomStripBoard)
            .floating(Align::Top)
            .fillWidth()
            .height(shelfDepth)
            .margin(Insets::xy(-shelfOverhang, 0)));
    for (const MenuEntry& entry : entries) {
        auto button = menuButton(entry);
        // The dot exists only if an entry has the gift picture; without one `giftDot` stays null
        // and setGiftWaiting() does nothing.
        if (entry.picture == art::gift)
            button->add(ui::badge("").as(giftDot).size(dotSide).at(-Gap::tiny, -Gap::tiny));
        // The filling stacks share the row's width evenly, while the button inside keeps its touch
        // size.
        add(ui::stack().fill().with(std::move(button)));
    }
}

void MenuStrip::setGiftWaiting(bool waiting) {
    if (giftDot)
        giftDot->setActive(waiting);
}

} // namespace zentiq
