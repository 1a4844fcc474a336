#include "app/ui/sound_controller.h"
#include "core/board_tutorial.h"
#include "core/board_view.h"
#include "core/game_core.h"

#include <algorithm>

namespace zentiq {
namespace {

constexpr double landingSeconds = 0.2;
constexpr double rowSettleSeconds = 0.2;

// The cell that a block let go over that tile falls into, if its column has room.
std::optional<Cell> cellUnder(std::optional<Cell> tile, const BlockGrid& grid) {
    const auto row = tile ? grid.getFirstFreeRowInColumn(tile->col) : std::nullopt;
    return row ? std::optional(Cell{*row, tile->col}) : std::nullopt;
}

} // namespace

void GameCore::onMouseUp() {
    if (tutorialRefusesDrop() || !held->blockMoveable())
        return putBack();

    sounds().playBlockPlaceSfx();
    const auto tile = held->getNearestBoardTile();
    if (tile && isMergeAnimRunning() && std::ranges::count(mergeEffectedColList, tile->col) > 0) {
        isMouseUpPending = true;
        return;
    }

    const auto target = cellUnder(tile, grid);
    const HeldBlock dropped = setBlockNewPosInMatrix(target.value_or(held->home()));
    Block& block = dropped.block();
    if (!target)
        view.dropToCell(block);

    if (grid.expAt(cellOf(block).below()) == block.ValueExp)
        mergeWithBlockBelow(block);
    else if (cellOf(block) == dropped.home())
        endTurnInPlace();
    else
        endTurnElsewhere(dropped);
}

bool GameCore::tutorialRefusesDrop() {
    if (!isTutorialRunning())
        return false;
    const auto tile = held->getNearestBoardTile();
    const auto target = tile ? cellUnder(tile, grid) : held->home();
    return !target || !companions.tutorialManager->onMoveBlock(held->block(), *target);
}

// Empties the hand into the grid. The board may have moved since the block was lifted, so its cell may be taken.
HeldBlock GameCore::setBlockNewPosInMatrix(Cell wanted) {
    grid.put(held->block(), grid.restingCellNear(wanted));
    return *std::exchange(held, std::nullopt);
}

// No turn was played.
void GameCore::putBack() {
    view.glideToCell(setBlockNewPosInMatrix(held->home()).block());
    // A cycle that ended while the block was out could neither close holes nor see that the board is blocked.
    if (!isMergeAnimRunning() && !isTutorialRunning() && (grid.hasAnyHole() || isGameOver(true)))
        completeCycleAfter(landingSeconds);
}

void GameCore::mergeWithBlockBelow(Block& dropped) {
    view.dropToCell(dropped);
    landing = steps.after(landingSeconds, [this, &dropped] {
        landing.cancel();
        // A cascade nearby may have taken either block meanwhile.
        Block* below = grid.at(cellOf(dropped).below());
        if (grid.holds(dropped) && below && below->ValueExp == dropped.ValueExp)
            steps.start(mergeBlocks({.survivor = below, .absorbed = &dropped}));
        else
            continueCascade();
    });
}

void GameCore::endTurnInPlace() {
    sounds().resetBlockSelectionSoundIndex();
    landing = steps.after(landingSeconds, [this] {
        landing.cancel();
        addAndMoveBlocks(false);
        OnMergeAnimationComp();
    });
}

void GameCore::endTurnElsewhere(const HeldBlock& dropped) {
    view.dropToCell(dropped.block());
    outOfRows = false;
    if (!dropped.isRowMovingPending && endGameIfOutOfRows())
        return;

    // First, or the end of the closing column's merge checks could call for a row of its own.
    newRowAdded = true;
    if (dropped.isRowMovingPending)
        checkAndMovesEffectedBlocksForSelectedBlock(dropped.home());
    disableInputs();
    steps.start(rowStep());
}

// A move without a merge calls for a row, and there is nowhere to put it.
bool GameCore::endGameIfOutOfRows() {
    outOfRows = isGameOver(false) && !isAnyMergeDone;
    if (!outOfRows)
        return false;
    gameOver_ = true;
    onMergeCycleCompletion();
    return true;
}

Routine GameCore::rowStep() {
    co_await seconds(landingSeconds);
    allowNextRowSoon();
    if (endGameIfOutOfRows())
        co_return;
    addAndMoveBlocks(!isAnyMergeDone);

    co_await seconds(rowSettleSeconds);
    if (isTutorialRunning())
        companions.tutorialManager->updateBlockValue();
    if (!isMergeAnimRunning())
        continueCascade();
}

} // namespace zentiq
