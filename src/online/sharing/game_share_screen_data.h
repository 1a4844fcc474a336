/*
 * Carries the score text to show and the callback for closing.
 */
#pragma once

#include "app/common.h"

namespace zentiq {

struct GameShareScreenData {
    std::string bestScore;
    Callback<> onPop;
};

} // namespace zentiq
