#pragma once

#include "app/common.h"
#include "app/records/rewards.h"

namespace zentiq {

struct DoubleUpScreenData {
    int blockExp = 1;
    bool isMaxDU = false; ///< The highest block, at the full price; otherwise the one below it, at half.
    MilestoneDef milestoneObj;
    Callback<bool> onPop; ///< True when the block is to be doubled; the opener charges for it.
};

} // namespace zentiq
