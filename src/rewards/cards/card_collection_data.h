#pragma once

#include "app/common.h"

namespace zentiq::engine {
class Node;
}

namespace zentiq {

struct CardCollectionSubMenuData {
    Callback<> onPop;
};

struct CardCollectionCardViewData {
    Callback<> onPop;
    int index = 0;
    /// The grid's tiles in card order, for the card to fly back to.
    std::vector<Handle<Node>> generatedCards;
};

struct CardCollectionCardPopupData {
    Callback<> onPop;
    int index = 0;
    bool doShowInterstial = false;
};

} // namespace zentiq
