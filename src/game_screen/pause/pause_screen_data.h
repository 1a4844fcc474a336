#pragma once

#include "app/common.h"

namespace zentiq {

struct PauseScreenData {
    Callback<> onPop;
    int time = 0; ///< Seconds reported if the game is restarted from here.
};

} // namespace zentiq
