#pragma once

#include "app/common.h"
#include "app/records/rewards.h"

namespace zentiq {

struct NewMileStoneAchievedScreenData {
    int newBlockExp = 1;
    MilestoneDef milestoneObj;
    Callback<bool> onPop;     ///< True when the reward multiplier was earned.
    bool doShowInter = false; ///< An interstitial may follow a close without the multiplier.
};

} // namespace zentiq
