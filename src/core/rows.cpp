#include "app/ui/sound_controller.h"
#include "core/board_tutorial.h"
#include "core/board_view.h"
#include "core/complexity_manager.h"
#include "core/game_core.h"

namespace zentiq {
namespace {

constexpr double rowDelay = 0.2;
constexpr double rowSettleSeconds = 0.2;
constexpr double secondsBetweenRows = 0.5;
constexpr double eliminationSeconds = 0.5;
constexpr double closingUpSeconds = 0.25;

} // namespace

int GameCore::getNewBlockValueExponent(int col) {
    if (const auto forced = getNewDevBlockExp())
        return *forced;
    if (isTutorialRunning())
        return companions.tutorialManager->getBlockExp(col);
    return window.winMin + ComplexityManager::instance().getWeightedRandomIdx();
}

// With no two blocks alike the player could do nothing but call for a row, so it comes by itself.
bool GameCore::addRowIfNoSameExpOnBoard() {
    if (newRowAdded || isMergeAnimRunning() || isHandBusy() || grid.isAnySameExpOnBoard())
        return false;
    newRowAdded = true;
    steps.start(addRowAndCheckIt());
    return true;
}

Routine GameCore::addRowAndCheckIt() {
    co_await seconds(rowDelay);
    addAndMoveBlocks(true);
    allowNextRowSoon();

    co_await seconds(rowSettleSeconds);
    if (mergeCheckPendingBlocks.empty())
        onMergeCycleCompletion();
    else
        continueCascade();
}

void GameCore::allowNextRowSoon() {
    steps.after(secondsBetweenRows, [this] { newRowAdded = false; });
}

void GameCore::addAndMoveBlocks(bool addNewRow) {
    for (int col = 0; addNewRow && col < grid.size().cols; ++col)
        addBlockUnderColumn(col);
    isFirstTimeRowAdded = false;
    updateBlocksPosUI();
}

void GameCore::addBlockUnderColumn(int col) {
    mergeCheckPendingBlocks.addBlocksToPendingList(grid.closeHoles(col));
    const auto freeRow = grid.getFirstFreeRowInColumn(col);
    // The last free cell is kept for a block that is in the player's hand.
    if (!freeRow || (held && grid.freeCellCount() == 1))
        return;

    mergeCheckPendingBlocks.addBlockToPendingList(grid.at({0, col}));
    // A new game's three rows were dealt unchecked; their upper pairs get their turn with the first row to follow.
    if (isFirstTimeRowAdded)
        mergeCheckPendingBlocks.addBlockToPendingList(grid.at({*freeRow - 1, col}));

    Block& block = view.getBlockFromPool({0, col}, getNewBlockValueExponent(col));
    grid.pushUnder(block, col);
    view.placeBelowBoard(block);
}

void GameCore::updateBlocksPosUI() {
    view.refreshBoard(grid, selectedBlock());
    for (Block* block : grid.blocks())
        view.glideToCell(*block);
}

void GameCore::checkNUpdateExpWindow(int newVal, bool showWinDialog) {
    if (window.follow(newVal, winSize, winUpdateLimit_))
        expWinUpdateDialogPending = showWinDialog;
}

void GameCore::removeEliminatedBlocks(int eliminatedExp) {
    if (eliminateUpTo(eliminatedExp))
        sounds().playBlockEliminationSfx();
    elimination = steps.after(eliminationSeconds, [this] { onEliminationCompletion(); });
}

// True if there was any such block.
bool GameCore::eliminateUpTo(int exp) {
    bool any = false;
    for (Block* block : grid.blocks()) {
        if (block->ValueExp <= exp) {
            grid.remove(*block);
            block->eliminate();
            any = true;
        }
    }
    return any;
}

void GameCore::onEliminationCompletion() {
    outOfRows = false;
    disableInputs();
    moveBlocksAfterElimination();
    updateBlocksPosUI();
    steps.after(closingUpSeconds, [this] { continueCascade(); });
}

// Packs every column from the bottom, and queues the blocks that fell.
void GameCore::moveBlocksAfterElimination() {
    for (int col = 0; col < grid.size().cols; ++col)
        mergeCheckPendingBlocks.addBlocksToPendingList(grid.closeHoles(col));
}

} // namespace zentiq
