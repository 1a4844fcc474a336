/*
 * Hands a screen one callback that takes no arguments.
 */
#pragma once

#include "app/common.h"

namespace zentiq {

struct MutiMergeInfoScreenData {
    Callback<> onPop;
};

} // namespace zentiq
