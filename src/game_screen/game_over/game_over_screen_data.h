/*
 * Carries a lost game's result to its screen; `onPop` is called only when a watched video
 * continues the game.
 */
#pragma once

#include "app/common.h"

#include <gmpxx.h>

namespace zentiq {

struct GameOverScreenData {
    int playTime = 0; ///< Seconds.
    mpz_class score;
    Callback<> onPop;
};

} // namespace zentiq
