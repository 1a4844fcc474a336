#pragma once

#include "app/common.h"

namespace zentiq {

struct SettingsData {
    int playTime = 0; ///< Seconds reported if the game is reset from here.
    Callback<> onPop;
};

} // namespace zentiq
