#include "app/app_manager.h"
#include "app/constants.h"
#include "app/event_bus.h"
#include "app/globals.h"
#include "core/board_hud.h"
#include "core/board_tutorial.h"
#include "core/board_view.h"
#include "core/game_core.h"

namespace zentiq {
namespace {

constexpr double cycleEndDelay = 0.15;
constexpr int noNextGoal = -1;
// With fewer free cells than these the board warns, first to the eye and then to the ear.
constexpr int outlineBelowFreeCells = 5;
constexpr int alertBelowFreeCells = 2;

void checkAndShowStarsOnMaxBlock(Block& block, int maxBlockExp) {
    const bool crowned = block.ValueExp >= maxBlockExp && maxBlockExp >= Block::lowestCrownedExp;
    block.setCrown(crowned);
    if (crowned)
        block.setupStarsOnMergeComp();
    else
        block.stopStarsAnimOnBlocks();
}

} // namespace

void GameCore::OnMergeAnimationComp() {
    EventBusManager::publishEvent(EvtType::StopMergeAnim);
    if (isTutorialRunning()) {
        enableInputs();
        companions.tutorialManager->onMerge();
    } else if (!addRowIfNoSameExpOnBoard()) {
        completeCycleAfter(cycleEndDelay);
    }
}

void GameCore::completeCycleAfter(double seconds) {
    steps.after(seconds, [this] { onMergeCycleCompletion(); });
}

void GameCore::onMergeCycleCompletion() {
    if (mergeCheckPendingBlocks.empty() && !isMergeAnimRunning() && !isMouseDown()) {
        validateBlocksFinalPos();
        if (!mergeCheckPendingBlocks.empty())
            return continueCascade();
    }

    verifyBlocksOnBoard();
    updateCrownOnBlocks();
    isBoardInit = true;
    enableInputs();
    app().onMergeCycleComplete();

    if (!outOfRows)
        gameOver_ = isGameOver(true) && !isAnyMergeDone;
    sendCycleReport();
    hud().updateAlertOutline(doShowAlertOutline());
}

// Gravity passes over two holes on top of each other, which merges that overlap can leave in any column.
void GameCore::validateBlocksFinalPos() {
    std::vector<int> columns = std::exchange(mergeEffectedColList, {});
    for (int col = 0; col < grid.size().cols && !isBeingEdited(); ++col)
        columns.push_back(col);

    for (const int col : columns) {
        if (!grid.hasHole(col))
            continue;
        mergeCheckPendingBlocks.addBlocksToPendingList(grid.closeHoles(col));
        for (Cell cell{0, col}; grid.at(cell); cell = cell.above())
            view.snapToCell(*grid.at(cell));
    }
}

// Takes away any view that is neither in the grid nor in the hand, unless it is on its way out of an empty cell.
void GameCore::verifyBlocksOnBoard() {
    if (isBeingEdited())
        return;
    for (Block* block : view.blocksInUse())
        if (!grid.holds(*block) && block != selectedBlock() && !grid.isFree(cellOf(*block)))
            returnBlockToPool(*block);
}

void GameCore::updateCrownOnBlocks() {
    for (Block* block : grid.blocks())
        checkAndShowStarsOnMaxBlock(*block, maxBlockExp_);
}

bool GameCore::isGameOver(bool checkMove) const {
    return mergeCheckPendingBlocks.empty() && grid.freeCellCount() == 0 && !(checkMove && grid.isAnyMovePossible());
}

// One report a cycle. The others wait for the cycle end that follows its dialog.
void GameCore::sendCycleReport() {
    if (const bool known = std::exchange(gameOverReported, gameOver_); gameOver_) {
        if (!known)
            hud().OnGameOver();
    } else if (const auto milestone = std::exchange(milestoneDialogPending, std::nullopt)) {
        reportMilestone(*milestone);
    } else if (expWinUpdateDialogPending) {
        showWinUpdateDialogIfPending(true);
    } else if (const auto secondLast = std::exchange(secondLastExpDuPending, std::nullopt)) {
        reportSecondLast(*secondLast);
    } else if (mergeCount > 0) {
        hud().OnMergeCompletion(std::exchange(mergeCount, 0), lastBlock->worldRect(), newMergedExp);
    }
}

// Tells which exponent left the window and which one came into it.
void GameCore::showWinUpdateDialogIfPending(bool showInt) {
    if (std::exchange(expWinUpdateDialogPending, false))
        hud().OnExpWindowUpdate(window.winMin - 1, window.winMax, showInt);
}

void GameCore::reportMilestone(MadeBlock made) {
    if (!made.exists())
        return;
    mileStoneBlock = made;
    const int nextGoal = made.exp + 1 < Constants::infinityExp ? made.exp + 1 : noNextGoal;
    // The window's dialog comes next if it is pending, and the interstitial is left to it.
    hud().OnMilestoneAchieved(!expWinUpdateDialogPending, made.exp, nextGoal, mergeCount, made.view->worldRect());
}

void GameCore::reportSecondLast(MadeBlock made) {
    if (!made.exists())
        return;
    mileStoneBlock = made;
    hud().onSecondLastExpAchieved(made.exp, mergeCount, lastBlock->worldRect());
}

bool GameCore::doShowAlertOutline() const {
    const int freeCells = grid.freeCellCount();
    uiGlobals().doPlayBoardFillAlertSound = freeCells < alertBelowFreeCells;
    return freeCells < outlineBelowFreeCells;
}

} // namespace zentiq
