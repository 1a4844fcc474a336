/*
 * Keeps the player's place on the ladder in two preferences, the index of the next rung and the
 * time of the last claim. setNextRewardDT writes both, and nextReward reads them back.
 */
#include "rewards/daily_reward/daily_streak.h"

#include "app/app_manager.h"
#include "app/ui_globals.h"

#include <algorithm>

namespace zentiq::dailyStreak {
namespace {

constexpr auto currentDailyRewardKey = "currentDailyRewardKey";

DailyReward rung(int index) {
    // Ids double as indexes, 0 to 4. Clamping turns 5 into 4, which makes the last rung repeat,
    // and keeps a stray stored index on the ladder.
    return dailyRewardList[static_cast<size_t>(std::clamp(index, 0, dailyRewardList.back().id))];
}

} // namespace

DailyReward nextReward() {
    const DateTime lastClaim = prefs().getDateTime(UIGlobals::lastDailyRewardGotDTKey, now().addDays(-1));
    // Dates count, not hours: after a claim late on Monday, Tuesday gives 1 and goes on, Wednesday
    // gives 2 and starts over.
    const bool missedADay = (now().date() - lastClaim.date()).days() > 1;
    return rung(missedADay ? 0 : prefs().getInt(currentDailyRewardKey));
}

DailyReward setNextRewardDT(const DailyReward& claimed) {
    const DailyReward next = rung(claimed.id + 1);
    prefs().setInt(currentDailyRewardKey, next.id);
    prefs().setDateTime(UIGlobals::lastDailyRewardGotDTKey, now());
    app().drAvail(next.itemOrder);
    return next;
}

} // namespace zentiq::dailyStreak
