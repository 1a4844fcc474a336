#pragma once

#include "app/common.h"

namespace zentiq {

struct CardCollectionSubMenuData {
    Callback<> onPop;
};

struct CardCollectionCardViewData {
    Callback<> onPop;
    int index = 0;
};

struct CardCollectionCardPopupData {
    Callback<> onPop;
    int index = 0;
    bool doShowInterstial = false;
};

} // namespace zentiq
