#pragma once

#include "app/common.h"
#include "app/records/rewards.h"

namespace zentiq {

struct MiniMilestoneScreenData {
    int blockExp = 1;
    MilestoneDef milestoneObj;
    Callback<bool> onPop; ///< True when the block is to be doubled; the opener charges for it.
};

} // namespace zentiq
