#pragma once

#include "app/records/leader_board.h"
#include "app/ui/list/list_view_manager.h"

namespace zentiq {

class BackendResult;

/// A board's best players with their scores. The player stays in sight: their row sticks to the list's edge, or, when
/// they are not on the list, a bar with their rank slides in below it.
class TopList : public Node {
public:
    TopList();

    void populateLVLeaderboard(const std::vector<LeaderBoard>& rows);
    /// After the player chose another name or avatar: their row, or their bar, shows it.
    void showOwnChoice(const std::vector<LeaderBoard>& rows);
    /// Asks for the player's rank on one of `LeaderBoardTypes`, for the bar.
    void requestOwnRank(int type);

    /// Applies from the next board on.
    bool isFullScoreDisplayStatus = false;

protected:
    void onActiveChanged(bool isActive) override;

private:
    ListViewItemDesc describe(const LeaderBoard& row) const;
    void keepInSight(size_t ownIndex);
    void hideOwnRank();
    void showOwnRank(const LeaderBoard& row);
    void populateUserLBData();
    void onBtnUserImageClick();

    ListViewManager* lvLeaderboard = nullptr;
    ListviewItem* userLB = nullptr;
    LeaderBoard userOwnLB;
    Task stickySetUp;
    /// Counts the lists that have left the screen, so that a rank asked for one of them is known when it comes.
    int listsGone = 0;
};

} // namespace zentiq
