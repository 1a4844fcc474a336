/*
 * Limits the wheel by day: paying a prize hands the ledger a callback that marks today under
 * spunKey, the same key isWheelAvailable checks.
 */
#include "app/app_manager.h"
#include "online/analytics/analytics.h"
#include "rewards/calendar.h"
#include "rewards/ledger/ledger.h"

namespace zentiq {

namespace {

constexpr auto spunKey = "DailyWheelDt";

} // namespace

bool AppManager::isWheelAvailable() {
    return calendar::isNewDay(spunKey);
}

int AppManager::availWheelReward(int rewardQty) {
    const int landed = ledger::postDailyClaim(rewardQty, [] { calendar::markToday(spunKey); });
    attribution().sendEvent("LuckyWheel");
    return landed;
}

} // namespace zentiq
