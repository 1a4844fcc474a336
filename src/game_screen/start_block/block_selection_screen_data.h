#pragma once

#include "app/common.h"

namespace zentiq {

struct BlockSelectionScreenData {
    Callback<int> onPop; ///< Gets the chosen exponent.
    std::vector<int> blocksExp;
    std::vector<int> blocksCost; ///< Diamonds, one price for each of `blocksExp`.
};

} // namespace zentiq
