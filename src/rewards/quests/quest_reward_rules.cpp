/*
 * Pays a daily quest's reward through the ledger and returns the posted result as an int, sending
 * an attribution event only when the type is All.
 */
#include "app/app_manager.h"
#include "app/storage/database_manager.h"
#include "online/analytics/analytics.h"
#include "rewards/ledger/ledger.h"
#include "rewards/quests/daily_quest.h"

namespace zentiq {

int AppManager::availDailyQuestReward(int rewardQty, int type, const std::function<void()>& marks) {
    database().reloadUserProfile();
    const auto landed = static_cast<int>(ledger::post(rewardQty, marks));
    if (type == DailyQuestTypes::All)
        attribution().sendEvent("DailyQuest");
    return landed;
}

} // namespace zentiq
