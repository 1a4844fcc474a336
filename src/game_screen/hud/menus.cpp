/*
 * Opens the menus and popups of the game screen and tidies up when they close. A menu usually
 * blocks interstitial ads and saves the progress, then pushes its screen with `onScreenPop` as the
 * closing callback. That callback lifts the block and refreshes the counters and the video offer,
 * or reloads the scene if the board belongs to another player. The popup that the scene opens with
 * closes through `onScenePopUpPop`, which also delivers a game over that had to wait.
 */
#include "app/app_manager.h"
#include "app/globals.h"
#include "app/scene_names.h"
#include "app/screens/navigation.h"
#include "app/screens/screens_manager.h"
#include "app/ui/settings/settings_data.h"
#include "app/ui/themes/theme_selector_data.h"
#include "core/game_core.h"
#include "engine/scene/stage.h"
#include "game_screen/hud/game_ui_manager.h"
#include "game_screen/hud/hud_view.h"
#include "game_screen/pause/pause_screen_data.h"
#include "online/ads/ads_manager.h"
#include "online/ads/video_ad_data.h"
#include "online/leaderboard/leaderboard_data.h"
#include "online/popups/ads_popup_data.h"
#include "online/profile/profile_data.h"
#include "platform/device.h"
#include "rewards/daily_gift/daily_gift_screen_data.h"
#include "rewards/daily_reward/daily_reward_data.h"
#include "rewards/offers.h"
#include "rewards/shop/shop_data.h"

namespace zentiq {

// Whoever calls this must make sure that a closing callback clears the flag again, or
// interstitials stay blocked after the screen has gone.
void GameUIManager::holdInterstitials() {
    globals().blockInterstitialAds = true;
}

void GameUIManager::bottomStripBtnClickConfig() {
    holdInterstitials();
    savePlayerProgress(false);
}

void GameUIManager::beginMenu() {
    playClick();
    bottomStripBtnClickConfig();
}

void GameUIManager::onScreenPop() {
    globals().blockInterstitialAds = false;
    uiGlobals().isDeveloperUser = app().isDeveloper();
    // Tested before any label is touched: the reload replaces the scene, so there is nothing left
    // here to refresh.
    if (gameCore().isAnotherPlayersBoard())
        return leaveAnotherPlayersBoard();
    initUserProgress();
    onVideoAdloaded();
}

bool GameUIManager::checkAndShowPopUpsAndDR() {
    // The daily reward goes first, but only while a rewarded video is ready. Otherwise the general
    // popup gets its turn, and a share popup is passed over on an iPad.
    if (app().isNewDailyRewardAvailable(true) && ads().isRewardedVideoAvailable()) {
        holdInterstitials();
        isScenePopUpOpen = true;
        pushScreen(ScreenType::DailyRewardManager, DailyRewardData{{this, &GameUIManager::onScenePopUpPop}});
        return true;
    }
    const PopUp popUpObj = app().getPopUp();
    if (!popUpObj.doShow || (popUpObj.PopUpType == PopUpType::SHARE && platform::Device::instance().isIPad()))
        return false;
    holdInterstitials();
    isScenePopUpOpen = true;
    pushScreen(ScreenType::AdsPopup,
               AdsPopupData{.onPop = {this, &GameUIManager::onScenePopUpPop}, .popupObj = popUpObj});
    return true;
}

// A sign-in begun on Home may land once this board is up: the board is the guest's, and no save would keep what is
// played on it. With a menu up, closing it reloads the scene.
void GameUIManager::onSignInFlowEnded() {
    if (!gameCore().isAnotherPlayersBoard() || ScreensManager::instance().stackCount() > 0)
        return;
    // Not while the flow is still telling its listeners.
    after(0, [this] { leaveAnotherPlayersBoard(); });
}

// Somebody signed in or out, and this board is not theirs.
void GameUIManager::leaveAnotherPlayersBoard() {
    gameCore().gameCanSave = false;
    stage().loadScene(SceneNames::game);
}

// A saved board that was already blocked reports the game over while this popup is still up.
void GameUIManager::onScenePopUpPop() {
    // Cleared first, since the `OnGameOver` below would otherwise just put itself off again.
    isScenePopUpOpen = false;
    // Read before `onScreenPop`, which may already start to reload the scene.
    const bool staysInScene = !gameCore().isAnotherPlayersBoard();
    onScreenPop();
    // The exchange stands first in the condition, so the waiting mark is cleared even when the
    // board is being left and its game over is dropped.
    if (std::exchange(isGameOverWaiting, false) && staysInScene)
        OnGameOver();
}

// Nobody pressed a button here, so this goes through `bottomStripBtnClickConfig` and not
// `beginMenu`, which would play a click.
void GameUIManager::onReturnFromBG() {
    if (!app().doShowDRFromBG())
        return;
    bottomStripBtnClickConfig();
    pushScreen(ScreenType::DailyRewardManager, DailyRewardData{menuClosed()});
}

void GameUIManager::onBtnPauseClick() {
    beginMenu();
    pushScreen(ScreenType::PauseScreen, PauseScreenData{.onPop = menuClosed()});
}

void GameUIManager::onBtnDRClick() {
    playClick();
    // The "come back later" note reports nothing, so it must not hold the interstitials.
    if (app().isDailyGiftsAvailable())
        bottomStripBtnClickConfig();
    openDailyGift({.onPop = menuClosed(), .coinsText = coinText, .destCoinObject = coinImage});
}

void GameUIManager::onBtnThemesClick() {
    beginMenu();
    pushScreen(ScreenType::ThemeSelector, ThemeSelectorData{gameCore().spawnWindow().winMin, menuClosed()});
}

void GameUIManager::onBtnProfileClick() {
    beginMenu();
    pushScreen(ScreenType::Profile, ProfileData{profile().userId, menuClosed()});
}

void GameUIManager::onBtnLeaderboardClick() {
    app().updateUserProfile(profile(), true);
    beginMenu();
    pushScreen(ScreenType::LeaderBoard, LeaderboardData{.onPop = menuClosed()});
}

void GameUIManager::onBtnSettingsClick() {
    beginMenu();
    pushScreen(ScreenType::Settings, SettingsData{adBreakSeconds(), menuClosed()});
}

void GameUIManager::onBtnDropMenuClick() {
    playClick();
    view().dropMenu->toggle();
}

// Plays no click of its own; the button handlers that call it have done so already.
void GameUIManager::showShop() {
    bottomStripBtnClickConfig();
    pushScreen(ScreenType::ShopManager, ShopData{.onPop = menuClosed()});
}

// Reached from the diamond counter in the top bar, whereas `onBtnShopDiaClick` belongs to the menu
// entry. Both open the same shop, and only the logged event tells them apart.
void GameUIManager::onBtnShopIconClick() {
    playClick();
    showShop();
    app().logAnalyticsEvents("GP_Shop_Dia_Click", true);
}

void GameUIManager::onBtnShopDiaClick() {
    playClick();
    showShop();
    app().logAnalyticsEvents("GP_Shop_Click", true);
}

// Also runs whenever `onScreenPop` refreshes the HUD. All the conditions are asked anew and a
// false result is passed on too, so the dock hears when the offer no longer holds.
void GameUIManager::onVideoAdloaded() {
    view().dock->offerVideo(isTutorialFinished() && app().doShowRVInGame() && ads().isRewardedVideoAvailable());
}

void GameUIManager::onBtnVideoAdClick() {
    beginMenu();
    pushScreen(ScreenType::VideoAd, VideoAdData{{this, &GameUIManager::onVideoAdPop}, AdPlacements::GameScreen});
}

void GameUIManager::onVideoAdPop(bool rewarded) {
    // Without a reward, `giveVideoReward` is not called at all. If it returns true, `onScreenPop`
    // is left to the callback handed to it; if it returns false, the menu is closed from here, so
    // that the block set by `beginMenu` is lifted.
    if (!rewarded || !giveVideoReward(menuClosed()))
        onScreenPop();
}

} // namespace zentiq
