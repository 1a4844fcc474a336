#pragma once

#include "app/records/leader_board.h"
#include "engine/widgets/scroll_view.h"

namespace zentiq {

class UserRankLBComponent;

/// The rows around the player, each with a guess at that player's highest block.
class RankView : public engine::ScrollView {
public:
    RankView();

    /// Without the player's own row there is nothing to guess from, and the rows show no blocks.
    void populateRankLb(std::vector<LeaderBoard> rows);

private:
    UserRankLBComponent& item(size_t index);

    std::vector<UserRankLBComponent*> items;
};

} // namespace zentiq
