#pragma once

#include "app/common.h"

namespace zentiq {

struct AdBreakScreenData {
    Callback<> showInterstial;
    Callback<> onPop; ///< Told when the break ends by itself, but not when the player backs out of it.
};

} // namespace zentiq
