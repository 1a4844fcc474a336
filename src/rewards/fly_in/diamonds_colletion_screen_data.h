#pragma once

#include "app/common.h"
#include "engine/base/geometry.h"

namespace zentiq::engine {
class Label;
class Node;
} // namespace zentiq::engine

namespace zentiq {

struct DiamondsColletionScreenData {
    Vec2 topBannerCoinPos; ///< Where on the canvas the diamonds fly to.
    Vec2 topBannerCoinSize;
    Handle<Label> coinText; ///< The counter that counts up.
    int coinsAdded = 0;
    Callback<> onPop;
    bool isCredited = false; ///< The diamonds are in the balance already.

    /// Takes the target from a counter as it stands on the canvas.
    void aimAt(const Node& icon, Label& label);
};

} // namespace zentiq
