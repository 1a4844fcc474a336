#pragma once

#include "app/common.h"

namespace zentiq::engine {
class Label;
class Node;
} // namespace zentiq::engine

namespace zentiq {

struct DiamondsAnimScreenData {
    Handle<Node> source;      ///< Its width is the size that the diamonds start with.
    Handle<Node> destination; ///< Its width is the size that they end with.
    Handle<Label> targetText; ///< The counter that counts up.
    int coinsAdded = 0;
    Callback<> onPop;
    bool isCredited = false; ///< The diamonds are in the balance already.
};

} // namespace zentiq
