#pragma once

#include "app/ui/kit/kit.h"

// What the three card screens have in common. A card is known by its index.
namespace zentiq {

void showCardPicture(Image& image, int index);
/// Reports `name` with the card's exponent on its end.
void sendCardEvent(std::string_view name, int index);

std::string_view cardName(int index);

/// One card, large, with its name beneath it unless the screen shows the name itself.
class CardFrame : public Node {
public:
    explicit CardFrame(bool named = true);

    void SetData(int index);
    int index() const { return index_; }
    /// Returns the chain, to go on with.
    Tween PlayShowDialogAnimation();

private:
    Node* column = nullptr;
    Image* cardImage = nullptr;
    Label* nameText = nullptr;
    int index_ = 0;
};

/// Shares whichever card `frame` shows, and reports that as `event`.
class CardShareButton : public ExButton2 {
public:
    CardShareButton(const CardFrame& frame, std::string_view event);

private:
    void onBtnShareClick(int index, std::string_view event);
};

} // namespace zentiq
