#pragma once

#include "app/common.h"
#include "app/records/rewards.h"

namespace zentiq {

struct NewMileStoneAchievedScreenData {
    int newBlockExp = 1;
    MilestoneDef milestoneObj;
    Callback<bool> onPop;     ///< True when the reward multiplier was earned.
    bool doShowInter = false; ///< An interstitial may follow a close without the multiplier.
    /// Told the moment a video earns the multiplier, when the caller credits the multiplied reward: with the video's
    /// own counts, so that a crash before the close loses neither. A close that reports true has nothing to credit.
    Callback<> onMultiplierEarned;
};

} // namespace zentiq
