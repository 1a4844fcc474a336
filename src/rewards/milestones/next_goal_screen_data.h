#pragma once

#include "app/common.h"
#include "app/records/rewards.h"

namespace zentiq {

struct NextGoalScreenData {
    int blockExp = 1;
    int nextBlockValue = 1; ///< The exponent of the next goal, or -1 for the infinity block.
    MilestoneDef milestoneObj;
    Callback<bool> onPop; ///< True when the reward multiplier was earned.
};

} // namespace zentiq
