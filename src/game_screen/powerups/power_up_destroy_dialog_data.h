#pragma once

#include "app/common.h"

namespace zentiq {

struct PowerUpDestroyDialogData {
    int maxExp = 1;      ///< The exponent that the prices are based on.
    Callback<int> onPop; ///< Gets the chosen one of `PowerUpTypes`, or 0.
};

} // namespace zentiq
