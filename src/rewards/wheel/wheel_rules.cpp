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

void AppManager::availWheelReward(int rewardQty) {
    ledger::postDailyClaim(rewardQty);
    calendar::markToday(spunKey);
    attribution().sendEvent("LuckyWheel");
}

} // namespace zentiq
