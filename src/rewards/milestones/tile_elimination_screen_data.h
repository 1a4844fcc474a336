#pragma once

#include "app/common.h"

namespace zentiq {

struct TileEliminationScreenData {
    int eliminatedBlockExp = 1;
    int nextBlockExp = 1;
    Callback<> onPop;
};

} // namespace zentiq
