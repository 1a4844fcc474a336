#pragma once

#include "app/common.h"

namespace zentiq {

struct BlockDoubleUpSreenData {
    int currentBlockExp = 1;
    int doubleUpCost = 0;
    Callback<bool> onPop; ///< True when the block is to be doubled.
};

} // namespace zentiq
