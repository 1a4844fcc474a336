/*
 * Answers the reports about new high blocks. A milestone that has not been offered before is
 * celebrated with confetti and a dialog, a later one brings an offer to double the block, and the
 * rest fall back to the ordinary merge reaction. Closing either dialog settles the reward or the
 * price and then tells the game core through `onMilestoneDialogPop`, with true only if the player
 * took the doubling. Changes of the block window and newly unlocked cards open screens of their
 * own.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/screens/navigation.h"
#include "app/screens/screens_manager.h"
#include "core/game_core.h"
#include "game_screen/hud/game_ui_manager.h"
#include "game_screen/hud/hud_view.h"
#include "rewards/cards/card_collection_data.h"
#include "rewards/cards/card_collection_manager.h"
#include "rewards/milestones/double_up_screen_data.h"
#include "rewards/milestones/new_block_unlock_screen_data.h"
#include "rewards/milestones/new_mile_stone_achieved_screen_data.h"
#include "rewards/quests/daily_quest_manager.h"

namespace zentiq {
namespace {

constexpr double dialogDelay = 1;
// Four seconds in all, so the confetti runs for three more after the earliest moment at which the
// dialog can open.
constexpr double confettiSeconds = dialogDelay + 3;
/// Infinity has to be earned: it cannot be bought by doubling.
constexpr int highestDoubledExp = Constants::infinityExp - 2;

} // namespace

void GameUIManager::OnMilestoneAchieved(bool showInterstitialOnPop, int currentExp, int, int mergeCount,
                                        Rect lastBlockRect) {
    // Counted before the choice, because the fallback below shows the reaction but does not count
    // the merges.
    countMerges(mergeCount);
    const auto milestoneObj = app().getMileStoneDef(currentExp);
    // The insert claims the milestone while its dialog is pending. If the same block is reached
    // again before then, the insert fails, and since `offers` is 0 the next branch fails too, so
    // that merge gets the ordinary reaction.
    if (milestoneObj && milestoneObj->offers == 0 && celebratedExps.insert(currentExp).second)
        start(celebrate(*milestoneObj, currentExp, showInterstitialOnPop));
    else if (milestoneObj && milestoneObj->offers > 0 && currentExp <= highestDoubledExp)
        offerDoubleUp(*milestoneObj, currentExp, true);
    else
        CheckAndShowDialogsAndAnimation(mergeCount, lastBlockRect);
}

// Takes the milestone by value, because the routine lives on after the caller's copy has gone. It
// waits in steps of a second: if an earlier dialog is still open after the first, it looks again a
// second later.
Routine GameUIManager::celebrate(MilestoneDef milestoneObj, int exp, bool showInterstitialOnPop) {
    bottomStripBtnClickConfig();
    DailyQuestManager::instance().updateDailyQuestData(DailyQuestTypes::Block, exp);
    app().resetSecondLastMaxDUCount();
    view().newBlockCelebration->play(confettiSeconds);
    sounds().playConfettiSfx();

    // Play goes on meanwhile, so the dialog of an earlier milestone may still be up.
    do
        co_await seconds(dialogDelay);
    while (ScreensManager::instance().isOpen(ScreenType::NewMileStoneAchievedScreen));

    const auto onPop = [this, milestoneObj, exp](bool multiplierUsed) {
        // Gives up the claim made in `OnMilestoneAchieved`, so that this value can be claimed
        // again.
        celebratedExps.erase(exp);
        onNextGoalScreenPop(milestoneObj, multiplierUsed);
    };
    const auto onMultiplierEarned = [milestoneObj] { app().MileStoneOffered(milestoneObj, true); };
    pushScreen(ScreenType::NewMileStoneAchievedScreen,
               NewMileStoneAchievedScreenData{
                   exp, milestoneObj, {this, onPop}, showInterstitialOnPop, {this, onMultiplierEarned}});
}

void GameUIManager::onNextGoalScreenPop(const MilestoneDef& milestoneObj, bool multiplierUsed) {
    view().topBar->scoreText->resetDigits();
    // A multiplied reward was paid as soon as its video had been watched.
    if (!multiplierUsed)
        app().MileStoneOffered(milestoneObj, false);
    gameCore().onMilestoneDialogPop(false);
    onScreenPop();
}

void GameUIManager::onSecondLastExpAchieved(int currentExp, int mergeCount, Rect lastBlockRect) {
    const auto milestoneObj = app().getSecondLastMAXExpDUDef(currentExp);
    if (milestoneObj && app().doShowSecondLastMAXExpDUOffer(currentExp) && currentExp <= highestDoubledExp)
        offerDoubleUp(*milestoneObj, currentExp, false);
    else
        CheckAndShowDialogsAndAnimation(mergeCount, lastBlockRect);
}

// Serves both offers: with `isMaxDU` the milestone's own row is settled on closing, without it the
// one for the second highest block. The save comes first, so that what was played so far is handed
// to storage before the player decides.
void GameUIManager::offerDoubleUp(const MilestoneDef& milestoneObj, int exp, bool isMaxDU) {
    savePlayerProgress(false);
    globals().blockInterstitialAds = true;
    // The milestone is copied, because the parameter refers to a local of the caller that is gone
    // when the screen closes.
    const auto onPop = [this, milestoneObj, isMaxDU](bool doubled) {
        // The price, the milestone rows and the doubled block are stored together.
        app().tryStore([&] {
            if (isMaxDU)
                onMiniMilestonePop(milestoneObj, doubled);
            else
                onSecondLastExpDuPop(milestoneObj, doubled);
        });
    };
    pushScreen(ScreenType::DoubleUpScreen, DoubleUpScreenData{exp, isMaxDU, milestoneObj, {this, onPop}});
}

void GameUIManager::onMiniMilestonePop(const MilestoneDef& milestoneObj, bool doubled) {
    app().MileStoneOffered(milestoneObj, doubled);
    endDoubleUpOffer(doubled);
}

void GameUIManager::onSecondLastExpDuPop(const MilestoneDef& milestoneObj, bool doubled) {
    // The second highest block is offered at half the milestone's price: a `duCost` of 100 is
    // passed on as 50. The call is made after a refusal too, with `doubled` false.
    app().SecondLastMAXExpDUAvailed(milestoneObj.duCost / 2, doubled);
    endDoubleUpOffer(doubled);
}

// The common end of both offers, run inside the `tryStore` of `offerDoubleUp`. The core has to
// hear of the doubling before the save, or the old block would be stored beside the settled price.
void GameUIManager::endDoubleUpOffer(bool doubled) {
    globals().blockInterstitialAds = false;
    gameCore().onMilestoneDialogPop(doubled);
    // The block takes its new value at once, while its face turns over.
    if (doubled)
        savePlayerProgress(false);
    updateUserCoins();
}

// Neither blocks interstitials nor saves, so the closing callback has only the core to tell.
void GameUIManager::OnExpWindowUpdate(int eliminatedBlockExp, int newBlockExp, bool showInterstitialOnPop) {
    pushScreen(ScreenType::NewBlockUnlockScreen,
               NewBlockUnlockScreenData{.eliminatedBlockExp = eliminatedBlockExp,
                                        .addedBockExp = newBlockExp,
                                        .onPop = {this, &GameUIManager::onExpWindowPop},
                                        .doShowInterstial = showInterstitialOnPop});
}

void GameUIManager::onExpWindowPop() {
    gameCore().onWinExpWinPop();
}

// Only passes on the answer; the card's popup is pushed by `onNewCardUnlocked`.
bool GameUIManager::checkForUnlockCardPopupAndShow(int newExp) {
    return CardCollectionManager::instance().CheckIfNewCardUnlocked(newExp);
}

// The index comes from the preferences and not from the caller, so it must have been stored under
// `unlockIndexKey` before this runs.
void GameUIManager::onNewCardUnlocked(bool) {
    pushScreen(ScreenType::CardCollectionCardPopup,
               CardCollectionCardPopupData{.index = prefs().getInt(CardCollectionManager::unlockIndexKey)});
}

} // namespace zentiq
