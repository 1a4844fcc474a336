#pragma once

#include "app/common.h"
#include "engine/widgets/builders.h"

namespace zentiq {

struct MenuEntry {
    std::string buttonName;
    Sprite picture;
    std::function<void()> onClick;
};

Build<Button> menuButton(const MenuEntry& entry);

/// A row of menu buttons on a shelf, which reaches down behind the banner to the edge of the screen.
class MenuStrip : public Node {
public:
    explicit MenuStrip(const std::vector<MenuEntry>& entries);

    void setShelfColor(Color color) { bottomStripBoard->setColor(color); }
    /// Marks the button that has the gift for its picture.
    void setGiftWaiting(bool waiting);

private:
    Node* bottomStripBoard = nullptr;
    Node* giftDot = nullptr;
};

} // namespace zentiq
