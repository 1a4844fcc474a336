/*
 * Tells the announcement which blocks to show and how to end.
 */
#pragma once

#include "app/common.h"

namespace zentiq {

struct NewBlockUnlockScreenData {
    int eliminatedBlockExp = 1;
    int addedBockExp = 1;
    Callback<> onPop;
    bool doShowInterstial = false;
};

} // namespace zentiq
