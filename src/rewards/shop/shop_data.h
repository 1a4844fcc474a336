/*
 * Input for the shop screen, which calls onPop before closing itself.
 */
#pragma once

#include "app/common.h"

namespace zentiq {

struct ShopData {
    Callback<> onPop;
    bool isFromLevelEnd = false;
};

} // namespace zentiq
