/*
 * Brings the home page to life: it loads the profile and saved game into the nodes, answers the
 * buttons and takes results back from the screens they open. Before a screen opens,
 * btnsClickConfig blocks interstitial ads and notes the current user. updateCurrentScreen is the
 * counterpart: it lifts the block, shows the balance and score again, and reloads the scene if the
 * user has changed. The events for video ads and themes keep single nodes up to date in between.
 */
#include "app/ui/home/home_ui_manager.h"

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/event_bus.h"
#include "app/features_types.h"
#include "app/globals.h"
#include "app/launch/damage_recovery.h"
#include "app/pref_keys.h"
#include "app/scene_names.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/navigation.h"
#include "app/ui/abbreviation.h"
#include "app/ui/kit/buttons.h"
#include "app/ui/kit/purse.h"
#include "app/ui/settings/settings_data.h"
#include "app/ui/themes/theme_selector_data.h"
#include "app/ui_globals.h"
#include "core/saved_game.h"
#include "game_screen/blocks/block_dummy.h"
#include "game_screen/tutorial/tutorial_state.h"
#include "online/ads/ads_manager.h"
#include "online/ads/video_ad_data.h"
#include "online/leaderboard/leaderboard_data.h"
#include "online/profile/profile_data.h"
#include "rewards/cards/card_collection_data.h"
#include "rewards/daily_gift/daily_gift_screen_data.h"
#include "rewards/daily_reward/daily_reward_data.h"
#include "rewards/fly_in/diamonds_colletion_screen_data.h"
#include "rewards/offers.h"
#include "rewards/quests/daily_quest_manager.h"
#include "rewards/quests/daily_quest_screen_data.h"
#include "rewards/shop/shop_data.h"
#include "rewards/wheel/fortune_wheel_screen_data.h"

namespace zentiq {
namespace {

// The failure is logged for everyone, but only a developer user gets to see the message in a
// dialog.
void reportUnreadableGame(const std::exception& error) {
    app().logAnalyticsEvents("LGE_Home", true);
    log::error("Exception in loading Saved Game: {}", error.what());
    if (uiGlobals().isDeveloperUser)
        pushScreen(ScreenType::InfoDialog,
                   InfoData{.title = "Load Game Exception", .infoText = error.what(), .textAlignment = Align::TopLeft});
}

} // namespace

void HomeUIManager::onStart() {
    if (profile().abTest == Constants::NoABTest)
        app().checkAndSetupABTest();
    dailyQuest->setActive(app().isFeatureAvailable(FeaturesTypes::DAILY_QUEST));
    dailyReward->setActive(globals().isDRFeatureActive);
    // Must be noted before updateCurrentScreen compares it with the profile; otherwise the ids
    // would differ at the start and the scene would be loaded again.
    userId = profile().userId;
    // Comes before the block and the quests, which both take maxBlockValue. If there is no
    // readable game, the value stays as it was.
    setMaxBlockValue();
    maxBlock->Set(maxBlockValue);
    // Precedes updateCurrentScreen, which asks the quest manager whether a quest is completed.
    DailyQuestManager::instance().init(maxBlockValue);
    updateVideoRewardText();
    updateCurrentScreen();
    setScreenForBannerAd(globals().isTopBanner && profile().isAddFree == Status::NO);
    playEntrance();
    app().tellSaveFailure();
    // If the player is told about damage, the daily reward waits for the callback, so that the two
    // do not open on top of each other. Otherwise it is checked at once.
    if (!DamageRecovery::tellPlayer({this, [this] { checkAndShowNewDailyReward(); }}))
        checkAndShowNewDailyReward();

    // Both events lead to the same handler, which asks for the present state instead of relying on
    // which event came.
    for (const EvtType change : {EvtType::VideoAdLoaded, EvtType::VideoAdExpired})
        EventBusManager::subscribe(change, {this, &HomeUIManager::onVideoAdloaded});
    // The value has not changed; setting it again makes the block take on the new theme.
    EventBusManager::subscribe(EvtType::ThemeChange, {this, [this] { maxBlock->Set(maxBlockValue); }});
}

// Gives false if there is no saved game or it cannot be parsed. Only std::invalid_argument is
// caught here; other exceptions pass through to the caller.
bool HomeUIManager::setMaxBlockValue() {
    if (profile().savedGame.empty()) {
        log::info("Saved key does not exist");
        return false;
    }
    try {
        const int saved = SavedGame::fromJson(profile().savedGame).maxBlockExp;
        // A number that is not a block exponent becomes 1, the block of value 2, and the game
        // still counts as read.
        maxBlockValue = isBlockExponent(saved) ? saved : 1;
        return true;
    } catch (const std::invalid_argument& error) {
        reportUnreadableGame(error);
        return false;
    }
}

void HomeUIManager::updateVideoRewardText() {
    videoAdRewardText->setText(videoRewardLabel());
}

void HomeUIManager::updateCurrentScreen() {
    globals().blockInterstitialAds = false;
    purse->showBalance();
    bestScore->setMarkup(
        AbbreviationUtility::AbbreviateScore(profile().maxScore, uiGlobals().noOfDigitDisplayUserScore));
    onVideoAdloaded();
    checkForNoti();
    // The player may have signed in or out on a screen opened from here. The tutorial state is
    // stored before the scene loads, so the new page already finds it.
    if (profile().userId != userId) {
        // Stored as a number, so the order of the TutorialState values must not change between
        // releases.
        prefs().setInt(PrefKeys::TutorialState, static_cast<int>(TutorialState::Phase1Finished));
        stage().loadScene(SceneNames::home);
    }
}

bool HomeUIManager::checkAndShowNewDailyReward() {
    // Both conditions are needed: a new reward, and a rewarded video ready to be shown.
    if (!app().isNewDailyRewardAvailable(true) || !ads().isRewardedVideoAvailable())
        return false;
    btnsClickConfig();
    pushScreen(ScreenType::DailyRewardManager, DailyRewardData{.onPop = refresh()});
    return true;
}

void HomeUIManager::onVideoAdloaded() {
    btnVideo->setActive(ads().isRewardedVideoAvailable());
}

void HomeUIManager::checkForNoti() {
    dailyQuestNoti->setActive(DailyQuestManager::instance().isAnyDailyQuestCompleted());
}

// Call this before opening a screen, not after: the user id has to be the one from before any
// sign-in.
void HomeUIManager::btnsClickConfig() {
    globals().blockInterstitialAds = true;
    userId = profile().userId;
}

// The data travels as std::any, so it must have exactly the type that the chosen screen expects;
// the compiler does not check the pair.
void HomeUIManager::openMenu(ScreenType menu, const std::any& data) {
    playClick();
    btnsClickConfig();
    pushScreen(menu, data);
}

// With a reward, the refresh waits until it has been given. Without one, only the video button is
// checked again.
void HomeUIManager::onVideoAdPop(bool isGiveReward) {
    if (isGiveReward)
        giveVideoReward(refresh());
    else
        onVideoAdloaded();
}

// A win of 25 opens the collection screen with coinsAdded 25. The screen is given the purse's icon
// position and a pointer to its label, so the purse must outlive it.
void HomeUIManager::onWheelScreenPop(int qty) {
    if (qty > 0)
        pushScreen(ScreenType::DiamondsColletionScreen,
                   DiamondsColletionScreenData{.topBannerCoinPos = purse->icon().worldPosition(),
                                               .topBannerCoinSize = purse->icon().size(),
                                               .coinText = &purse->label(),
                                               .coinsAdded = qty,
                                               .onPop = refresh(),
                                               .isCredited = true});
}

// Leaves the page for another scene, so it needs neither btnsClickConfig nor an onPop callback.
void HomeUIManager::OnBtnPlayClick() {
    app().checkAndSetupABTest();
    stage().loadScene(SceneNames::game);
}

void HomeUIManager::openLeaderboard() {
    app().updateUserProfile(profile(), true);
    // The board opens the profile, where the player may sign in or out.
    openMenu(ScreenType::LeaderBoard,
             LeaderboardData{.leaderboardType = LeaderBoardTypes::GLOBAL, .fromHome = true, .onPop = refresh()});
}

void HomeUIManager::openShop() {
    openMenu(ScreenType::ShopManager, ShopData{.onPop = refresh()});
    app().logAnalyticsEvents("Home_Shop_Click", true);
}

void HomeUIManager::OnBtnQuestClick() {
    openMenu(ScreenType::DailyQuestScreen, DailyQuestScreenData{.onPop = refresh()});
}

void HomeUIManager::OnBtnWheelClick() {
    // The wheel reports an amount, so it gets its own callback in place of the plain refresh.
    openMenu(ScreenType::FortuneWheelScreen, FortuneWheelScreenData{.onPop = {this, &HomeUIManager::onWheelScreenPop}});
}

// openDailyGift opens the screen itself, so the first two steps of openMenu are repeated here.
void HomeUIManager::OnBtnDailyGiftClick() {
    playClick();
    btnsClickConfig();
    openDailyGift({.onPop = refresh(), .coinsText = &purse->label(), .destCoinObject = &purse->icon()});
}

void HomeUIManager::OnBtnDailyDRClick() {
    openMenu(ScreenType::DailyRewardManager, DailyRewardData{.onPop = refresh()});
}

void HomeUIManager::onBtnThemesClick() {
    openMenu(ScreenType::ThemeSelector, ThemeSelectorData{.winMin = 1, .onPop = refresh()});
}

void HomeUIManager::onBtnProfileClick() {
    app().updateUserProfile(profile(), true);
    openMenu(ScreenType::Profile, ProfileData{.userId = profile().userId, .onPop = refresh()});
}

void HomeUIManager::onBtnVideoAdClick() {
    // The result is a yes or no on the reward, which onVideoAdPop turns into either a payout or a
    // check of the button.
    openMenu(ScreenType::VideoAd,
             VideoAdData{.onPop = {this, &HomeUIManager::onVideoAdPop}, .adPlacement = AdPlacements::HomeScreen});
}

void HomeUIManager::onBtnSettingsClick() {
    openMenu(ScreenType::Settings, SettingsData{.onPop = refresh()});
}

void HomeUIManager::OnBtnCardCollectionClick() {
    openMenu(ScreenType::CardsCollectionSubMenu, CardCollectionSubMenuData{.onPop = refresh()});
}

void HomeUIManager::onBtnShareClick() {
    playClick();
}

} // namespace zentiq
