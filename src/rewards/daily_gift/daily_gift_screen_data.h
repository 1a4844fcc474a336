#pragma once

#include "app/common.h"

namespace zentiq::engine {
class Label;
class Node;
} // namespace zentiq::engine

namespace zentiq {

struct DailyGiftScreenData {
    Callback<> onPop;
    Handle<Label> coinsText;     ///< The opener's diamond counter.
    Handle<Node> destCoinObject; ///< The opener's diamond icon, if the gift is to fly there.
};

} // namespace zentiq
