/*
 * Reacts to merges: it adds to the score, chooses between praise, the rating popup and an ad
 * break, pays diamonds for large merges and saves from time to time. `OnMergeCompletion` drives
 * this, with the visible reaction first, then the quest counts, then the save. Milestone reports
 * that open no dialog of their own join in at `CheckAndShowDialogsAndAnimation`. Merge diamonds
 * are paid only by way of `praise`, so a merge that leads to the ad break offer earns none here.
 */
#include "app/app_manager.h"
#include "app/globals.h"
#include "app/screens/navigation.h"
#include "app/screens/screens_manager.h"
#include "game_screen/hud/game_ui_manager.h"
#include "game_screen/hud/hud_view.h"
#include "online/popups/ads_popup_data.h"
#include "online/popups/in_app_review_android.h"
#include "rewards/ledger/ledger.h"
#include "rewards/offers.h"
#include "rewards/quests/daily_quest_manager.h"

namespace zentiq {
namespace {

constexpr int reportsBetweenSaves = 50;
constexpr int reportsBetweenPushes = 200;

constexpr int mergesForRatePopUp = 5;
constexpr double ratePopUpAfterPraise = 2.1;
constexpr double ratePopUpDelay = 0.6;
constexpr float praiseRise = 0.6f * worldUnit;

// Gives one diamond at the minimum and at one merge above it, then one more per merge up to three.
// If the minimum were 8, merges of 8, 9, 10 and 12 would give 1, 1, 2 and 3.
int diamondsFor(int mergeCount) {
    return std::clamp(mergeCount - UIGlobals::minMergeForDiamond, 1, 3);
}

bool earnsPraiseWord(int mergeCount) {
    return mergeCount >= uiGlobals().minMergeCountForAnim;
}

} // namespace

void GameUIManager::updateUserProgress(const mpz_class& scoreAdded) {
    view().topBar->addScore(scoreAdded);
}

void GameUIManager::onMaxBlockExpUpdate(int maxExp) {
    app().NewBlockUnlocked(maxExp);
    updatePowerUpCosts(maxExp);
    view().dock->setVideoReward(videoRewardLabel());
}

void GameUIManager::updateAlertOutline(bool show) {
    view().alertOutline->setWarning(show);
}

void GameUIManager::OnMergeCompletion(int mergeCount, Rect lastBlockRect, int) {
    CheckAndShowDialogsAndAnimation(mergeCount, lastBlockRect);
    countMerges(mergeCount);
    checkDoSaveGameAndProfile();
}

void GameUIManager::countMerges(int mergeCount) {
    StartupMergesTracker::instance().trackStartupMerges();
    DailyQuestManager::instance().updateDailyQuestData(DailyQuestTypes::Merge, mergeCount);
}

void GameUIManager::checkDoSaveGameAndProfile() {
    ++profileUpdateLocalCounter;
    ++profileUpdateServerCounter;
    // The comparison is strict, so the 51st report saves. The longer count runs on through these
    // saves and pushes at its 201st report. Should both fall due together, the local save goes
    // first and the push follows on the next report.
    if (profileUpdateLocalCounter > reportsBetweenSaves) {
        profileUpdateLocalCounter = 0;
        savePlayerProgress(false);
    } else if (profileUpdateServerCounter > reportsBetweenPushes) {
        profileUpdateServerCounter = 0;
        savePlayerProgress(true);
    }
}

void GameUIManager::CheckAndShowDialogsAndAnimation(int mergeCount, Rect lastBlockRect) {
    // The rating popup is asked first and keeps the ad break away. It opens only after a delay, so
    // the praise can still play before it.
    if (checkAndShowRatePopUp(mergeCount) || !doShowAdbreak || mergeCount < globals().adBreakMinMergeCount)
        praise(mergeCount, lastBlockRect);
    else
        offerAdBreak();
}

bool GameUIManager::checkAndShowRatePopUp(int mergeCount) {
    if (mergeCount < mergesForRatePopUp || !app().doShowRatePopUpOnMerge() ||
        ScreensManager::instance().stackCount() > 0)
        return false;
    const AdsPopupData popup{
        .onPop = menuClosed(), .popupObj = app().getRatePopUp(), .isNative = InAppReviewAndroid::prepare()};
    if (!popup.popupObj.doShow)
        return false;
    // Blocked now and not when the popup opens, so that no interstitial comes in during the delay.
    // Closing the popup leads to `onScreenPop`, which lifts the block.
    holdInterstitials();
    // A praise word gets 2.1 seconds before the popup opens; without one, 0.6 is enough. The
    // lambda copies `popup`, because the local is gone by then.
    after(earnsPraiseWord(mergeCount) ? ratePopUpAfterPraise : ratePopUpDelay,
          [popup] { pushScreen(ScreenType::RateUsScreen, popup); });
    return true;
}

void GameUIManager::praise(int mergeCount, Rect lastBlockRect) {
    // Reaching either threshold is enough: a combo without a praise word still goes to the
    // animation. Diamonds have a minimum of their own below.
    if (mergeCount < UIGlobals::minMergeForCombo && !earnsPraiseWord(mergeCount))
        return;
    const Vec2 place = view().board.worldPosition() + Vec2{0, praiseRise};
    view().goodJobAnim->playTextAnim(place, mergeCount, mergeTextAnimStatus, lastBlockRect);
    if (mergeCount >= UIGlobals::minMergeForDiamond)
        startStarsUpAnim(mergeCount, lastBlockRect.centre());
}

void GameUIManager::startStarsUpAnim(int mergeCount, Vec2 from) {
    // While an earlier bonus is still in flight, a new merge is neither paid nor queued.
    if (!mergeDaiamondAnimStatus || view().diamondBonus->isStarAnimRunning())
        return;
    // With the board that earned them: the profile that the credit stores holds the board, and an older one would
    // let the same cascade be played and paid again. A full purse takes nothing, and nothing is announced.
    const auto withBoard = [this] { savePlayerProgress(false); };
    if (const auto landed = static_cast<int>(ledger::post(diamondsFor(mergeCount), withBoard)); landed > 0)
        view().diamondBonus->playMergeBonus(landed, from, earnsPraiseWord(mergeCount));
}

} // namespace zentiq
