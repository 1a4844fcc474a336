/*
 * Fades a grid of menu buttons in and out over a dimmed scene. The fades run on the dimming and
 * the panel separately, while the whole node is switched on before opening and off after closing,
 * so a closed menu takes no taps.
 */
#include "game_screen/hud/pieces/drop_menu.h"

#include "app/ui/kit/look.h"

namespace zentiq {
namespace {

constexpr Vec2 openPos{-109, 240};
constexpr double menuShowTime = 0.3;
constexpr double menuHideTime = 0.1;
constexpr float dimming = 0.5f;
constexpr int columns = 4;
constexpr PanelStyle panelStyle{
    .color = palette::panel, .radius = Metrics::cardRadius, .border = 3, .borderColor = palette::rim, .shadow = 32};

} // namespace

DropMenu::DropMenu(const std::vector<MenuEntry>& entries, std::function<void()> onOutsideClick) {
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill};
    add(ui::panel({.color = black}).as(gameBlockPanel).fill(),
        ui::tappable().fill().onClick("onBtnDropMenuClick", std::move(onOutsideClick)),
        ui::panel(panelStyle)
            .as(menuPanel)
            .anchor(Align::BottomRight)
            .at(openPos.x, openPos.y)
            .padding(Gap::small)
            .grid(columns, Gap::tiny)
            .each(entries, menuButton));
    setActive(false);
}

void DropMenu::toggle() {
    // A closing fade ends by switching the node off. Left running, it would hide a menu reopened
    // within its 0.1 s.
    gameBlockPanel->cancelTweens();
    menuPanel->cancelTweens();
    isMenuOpen = !isMenuOpen;
    if (isMenuOpen)
        open();
    else
        close();
}

void DropMenu::open() {
    setActive(true);
    gameBlockPanel->setAlpha(0);
    gameBlockPanel->tween().alpha(dimming, menuShowTime);
    menuPanel->setAlpha(0);
    menuPanel->tween().alpha(1, menuShowTime);
}

void DropMenu::close() {
    // The dimming fades from whatever it had reached, so closing halfway through opening does not
    // make it jump.
    gameBlockPanel->tween().alpha(0, menuHideTime);
    menuPanel->setAlpha(1);
    menuPanel->tween().alpha(0, menuHideTime).then([this] { setActive(false); });
}

} // namespace zentiq
