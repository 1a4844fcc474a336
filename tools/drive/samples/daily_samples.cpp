/*
 * Registers records for the reward, quest, shop, wheel and card screens as the program starts, so
 * that the driver can open them by type.
 */
#include "drive/samples.h"
#include "rewards/cards/card_collection_data.h"
#include "rewards/daily_gift/daily_gift_screen_data.h"
#include "rewards/daily_reward/daily_reward_data.h"
#include "rewards/quests/daily_quest_screen_data.h"
#include "rewards/shop/shop_data.h"
#include "rewards/wheel/fortune_wheel_screen_data.h"

namespace zentiq {
namespace {

// Initialising this constant is what makes the call, and each maker runs only when a record for
// its screen is wanted.
const bool added = addSamples({
    {ScreenType::DailyRewardManager, [] { return DailyRewardData{}; }},
    {ScreenType::DailyGiftScreen, [] { return DailyGiftScreenData{}; }},
    {ScreenType::DailyQuestScreen, [] { return DailyQuestScreenData{}; }},
    {ScreenType::FortuneWheelScreen, [] { return FortuneWheelScreenData{}; }},
    {ScreenType::ShopManager, [] { return ShopData{}; }},
    {ScreenType::CardsCollectionSubMenu, [] { return CardCollectionSubMenuData{}; }},
    {ScreenType::CardCollectionCardView, [] { return CardCollectionCardViewData{}; }},
    {ScreenType::CardCollectionCardPopup, [] { return CardCollectionCardPopupData{.index = 2}; }},
});

} // namespace
} // namespace zentiq
