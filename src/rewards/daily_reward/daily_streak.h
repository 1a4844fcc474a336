#pragma once

#include "app/records/rewards.h"

#include <array>

/// The ladder that a player climbs by claiming on consecutive days. Its last rung repeats.
namespace zentiq::dailyStreak {

inline constexpr std::array<DailyReward, 5> dailyRewardList{
    {{0, 50, 1}, {1, 75, 2}, {2, 100, 3}, {3, 150, 4}, {4, 200, 5}}};

/// The rung that is offered next: the first again after a day without a claim.
DailyReward nextReward();
/// Records that `claimed` was taken now, and returns the rung that follows it. The caller credits the diamonds in the
/// same transaction.
DailyReward setNextRewardDT(const DailyReward& claimed);

} // namespace zentiq::dailyStreak
