/*
 * Takes a player into a new game. Those with a high enough best score choose a start block on a
 * screen, and play is set up when that screen returns; the others begin at once with the first
 * block of their list. The start screen and the hammer demonstration are handled here too.
 */
#include "app/app_manager.h"
#include "app/globals.h"
#include "app/screens/navigation.h"
#include "app/ui/abbreviation.h"
#include "core/game_core.h"
#include "game_screen/hud/game_ui_manager.h"
#include "game_screen/hud/hud_view.h"
#include "game_screen/start_block/block_selection_screen_data.h"
#include "rewards/quests/daily_quest_manager.h"

namespace zentiq {
namespace {

/// A best score above this opens the choice of start blocks.
constexpr int beginnersBestScore = 4096;

constexpr auto hammerDemoKey = "HammerDemo";
constexpr int hammerDemosWanted = 2;
constexpr int hammerDemoLoops = 2;

// The two lists pair up by index, so they must keep equal lengths, and the first entry stays free.
// Limits are tested from the highest down: a `maxExp` of 45 fails 200, 100 and 60 and gets the
// list for 30, where block 20 costs 800.
BlockSelectionScreenData startBlocksFor(int maxExp) {
    if (maxExp >= 200)
        return {.blocksExp = {1, 20, 30, 40, 50, 60, 70, 80, 90, 100},
                .blocksCost = {0, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000}};
    if (maxExp >= 100)
        return {.blocksExp = {1, 20, 30, 40, 41, 42, 43, 44, 45, 46},
                .blocksCost = {0, 500, 1000, 2000, 2100, 2200, 2300, 2400, 2500, 2600}};
    if (maxExp >= 60)
        return {.blocksExp = {1, 20, 30, 31, 32, 33, 34, 35, 36, 37},
                .blocksCost = {0, 500, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700}};
    if (maxExp >= 30)
        return {.blocksExp = {1, 10, 11, 12, 14, 15, 16, 20, 21, 22},
                .blocksCost = {0, 100, 200, 300, 400, 500, 600, 800, 900, 1000}};
    if (maxExp >= 21)
        return {.blocksExp = {1, 10, 11, 12, 14, 15, 16}, .blocksCost = {0, 100, 200, 300, 400, 500, 600}};
    return {.blocksExp = {1, 10, 11, 12}, .blocksCost = {0, 100, 200, 300}};
}

bool isNewGameStarted() {
    return AbbreviationUtility::parseScore(profile().score) == 0;
}

} // namespace

void GameUIManager::onNewGameStart() {
    auto choice = startBlocksFor(profile().maxExp);
    // A best score of exactly 4096 still skips the choice.
    if (AbbreviationUtility::parseScore(profile().maxScore) > beginnersBestScore) {
        // Set up only once a block is chosen; `onBlockSelectionScreenPop` does what the other
        // branch does at once.
        choice.onPop = {this, &GameUIManager::onBlockSelectionScreenPop};
        pushScreen(ScreenType::BlockSelectionScreen, choice);
    } else {
        initialization();
        gameCore().onNewBlockSelectionAtStartup(choice.blocksExp.front());
    }
    if (isNewGameStarted())
        app().logAnalyticsEvents("Replay", true);
}

void GameUIManager::onBlockSelectionScreenPop(int exp) {
    initialization();
    // The quests' largest block restarts from the chosen one before the core deals it.
    DailyQuestManager::instance().resetMaxBlock(exp);
    gameCore().onNewBlockSelectionAtStartup(exp);
    // With the price of the block, when it had one.
    gameCore().saveDealtBoard();
}

void GameUIManager::onTutorialFinished() {
    StartupMergesTracker::instance().disableBlockScreen();
    initialization();
}

void GameUIManager::showStartScreen() {
    // While the tutorial is unfinished, 0 is passed in place of a milestone.
    view().startScreen->show(isTutorialFinished() ? app().getNextMileStoneExp(profile().exp) : 0);
}

void GameUIManager::onStartScreenTap() {
    view().startScreen->dismiss();
}

bool GameUIManager::isHammerDemoDue() {
    return prefs().getInt(hammerDemoKey) < hammerDemosWanted;
}

void GameUIManager::showPowerUpDemo() {
    // The exchange clears the flag on the first call, so the demo starts at most once for each
    // time `startScene` sets it.
    if (!std::exchange(canShowHammerDemo, false))
        return;
    // Of the two loops asked for, a result of 1 or less does not count, so a demo cut short is
    // shown again in a later scene.
    const auto countIfWatched = [](int loops) {
        if (loops > 1)
            prefs().setInt(hammerDemoKey, prefs().getInt(hammerDemoKey) + 1);
    };
    view().hammerDemoManager->startHandAnim(hammerDemoLoops, {this, countIfWatched});
}

} // namespace zentiq
