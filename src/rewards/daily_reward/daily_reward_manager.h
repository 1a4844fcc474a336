#pragma once

#include "app/screens/screen.h"
#include "rewards/daily_reward/daily_reward_data.h"
#include "rewards/daily_reward/daily_streak.h"

namespace zentiq {

class BalanceCounter;
class ComeBackTimer;
class DayTile;
class MultiplierBar;

/// The five-day ladder: one claim a day, plain or multiplied by a video.
class DailyRewardManager : public Screen<DailyRewardData> {
public:
    DailyRewardManager();

    void OnBtnBack() override;
    /// Shows the needle, which chooses the video's factor from then on.
    void initMovingBar();

private:
    Build<Node> dayRow(size_t first, size_t end);

    void open() override;
    void loadDailyReward();
    void set2xClaimBtn();
    void runCountdown(DateTime startDate);
    void lockClaims();

    void onBtnClaimClick();
    void onBtnClaim2xClick();
    void onVideoAdPop(bool earned);
    void onVideoAdloaded();
    void payOut(const char* how, int amount);

    BalanceCounter* totalDiamonds = nullptr;
    std::array<DayTile*, dailyStreak::dailyRewardList.size()> tiles{};
    MultiplierBar* movingBar = nullptr;
    ExButton* btnClaim = nullptr;
    ExButton* btnClaim2x = nullptr;
    ComeBackTimer* timer = nullptr;

    DailyReward unlockReward;
    int rewardMultiRV = 2;
};

} // namespace zentiq
