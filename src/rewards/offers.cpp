#include "rewards/offers.h"

#include "app/app_manager.h"
#include "app/codes.h"
#include "app/records/rewards.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/navigation.h"
#include "rewards/daily_gift/daily_gift_screen_data.h"

namespace zentiq {
namespace {

constexpr int usualVideoReward = 100;

} // namespace

std::string videoRewardLabel() {
    const auto reward = app().getReward(RewardTypes::VIDEOAD);
    return fmt::format("+{}", reward ? reward->hints : usualVideoReward);
}

bool giveVideoReward(Callback<> onPop) {
    const auto reward = app().giveReward(RewardTypes::VIDEOAD);
    if (reward)
        pushScreen(ScreenType::InfoDialog,
                   InfoData{.title = "REWARD", .infoText = reward->msg, .onPop = std::move(onPop), .isReward = true});
    return reward.has_value();
}

void openDailyGift(const DailyGiftScreenData& gift) {
    if (app().isDailyGiftsAvailable())
        return pushScreen(ScreenType::DailyGiftScreen, gift);
    const int hours = static_cast<int>((TimeSpan::fromDays(1) - now().timeOfDay()).totalHours()) + 1;
    pushScreen(ScreenType::InfoDialog,
               InfoData{.title = "DAILY GIFT",
                        .infoText = fmt::format("Please, come back after {} {} to claim another Gift.", hours,
                                                hours == 1 ? "hour" : "hours")});
}

} // namespace zentiq
