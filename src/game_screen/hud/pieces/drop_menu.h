#pragma once

#include "game_screen/hud/pieces/menu_strip.h"

namespace zentiq {

/// The menus once more, in a panel over the dimmed scene.
class DropMenu : public Node {
public:
    /// `onOutsideClick` is for a tap on the dimming.
    DropMenu(const std::vector<MenuEntry>& entries, std::function<void()> onOutsideClick);

    /// The menu starts out counted as open, so the first call closes it.
    void toggle();

private:
    void open();
    void close();

    Node* gameBlockPanel = nullptr;
    Node* menuPanel = nullptr;
    bool isMenuOpen = true;
};

} // namespace zentiq
