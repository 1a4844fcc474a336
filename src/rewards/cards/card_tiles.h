#pragma once

#include "app/ui/kit/kit.h"

namespace zentiq {

/// One card in the grid. A locked one says which block unlocks it.
class CardTile : public Button {
public:
    static constexpr Vec2 cardSize{225, 300};

    CardTile();

    void SetupCard(int index, bool isUnlocked);

private:
    Image* cardImage = nullptr;
    Node* lockImage = nullptr;
    Label* cardName = nullptr;
};

/// A whole collection, and how much of it the player owns. A tap opens its grid.
class CollectionTile : public Button {
public:
    CollectionTile();

    void SetupCard(std::string_view cardTitle, Sprite image, int unlockedCards, int totalCards);

private:
    Label* title = nullptr;
    Image* cardImage = nullptr;
    ProgressBar* cardUnlockSlider = nullptr;
    Label* cardUnlockStatusText = nullptr;
};

} // namespace zentiq
