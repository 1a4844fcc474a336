#pragma once

#include "app/codes.h"
#include "app/common.h"
#include "app/records/leader_board.h"
#include "engine/base/geometry.h"

namespace zentiq {

struct LeaderboardData {
    int leaderboardType = LeaderBoardTypes::GLOBAL;
    bool fromHome = false;
    bool runAnim = false; ///< Show `lbList` without a request, and fly to `startPos` on closing.
    Vec2 startPos;
    std::vector<LeaderBoard> lbList;
    Callback<> onPop;
};

} // namespace zentiq
