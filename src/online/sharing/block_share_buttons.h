#pragma once

#include "app/ui/kit/buttons.h"

namespace zentiq {

/// Two round buttons, one at each end of the row, that share the link of a new block: on Facebook, or as a message.
class BlockShareButtons : public Node {
public:
    BlockShareButtons();

    /// `puzzleName` is what the message calls the game.
    void setBlock(int exp, std::string puzzleName);
    /// A few words for the room between the buttons.
    void showCaption(bool shown) { caption->setActive(shown); }
    /// Keeps the row out of view for `delay`, and then brings it in from the right.
    void slideIn(double delay, double seconds);

    ExButton* btnFBShare = nullptr;
    ExButton* btnShare = nullptr;

private:
    void onBtnFBShareClick();
    void fbShare();
    void onBtnShareClick();

    Node* caption = nullptr;
    std::string shareNewBlockValue;
    std::string puzzleName;
};

} // namespace zentiq
