/*
 * Merges equal blocks one above the other until nothing pending matches. Blocks whose surroundings
 * changed wait in a pending list; a match found there starts a timed routine that joins the blocks
 * at once, waits out the animation, lets the columns fall step by step and then returns to the
 * list. Falling and merging both refill that list, which is what makes a cascade. Several such
 * routines may overlap, and they share the list and the count of running merges.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/ui/sound_controller.h"
#include "core/board_hud.h"
#include "core/board_view.h"
#include "core/game_core.h"
#include "engine/base/faults.h"

namespace zentiq {
namespace {

constexpr double mergingTime = 0.50000995;
constexpr double moveDelaySecs = 0.25;
constexpr int lowestSecondLastOffer = 15;

} // namespace

// A cascade looks only up and down: blocks side by side merge by the player's hand alone.
std::optional<GameCore::Merge> GameCore::checkForMerge(Cell cell) const {
    const auto equalAt = [&](Cell other) { return grid.expAt(other) == grid.expAt(cell) ? grid.at(other) : nullptr; };
    Block* below = equalAt(cell.below());
    Block* above = equalAt(cell.above());
    // With three in a column the middle one survives and gains two: three blocks of exponent 5
    // leave one of 7.
    if (below && above)
        return Merge{.survivor = grid.at(cell), .absorbed = below, .alsoAbsorbed = above};
    if (below)
        return Merge{.survivor = below, .absorbed = grid.at(cell)};
    if (above)
        return Merge{.survivor = grid.at(cell), .absorbed = above};
    return std::nullopt;
}

bool GameCore::startPendingMerge() {
    while (const Block* block = mergeCheckPendingBlocks.getPendingBlock()) {
        if (const auto merge = checkForMerge(cellOf(*block))) {
            steps.start(mergeBlocks(*merge));
            return true;
        }
    }
    return false;
}

// Starts the next merge or, with none left, ends the cascade. Of merges that overlap, the last to finish ends it.
void GameCore::continueCascade() {
    // The order matters: a pending match starts even while another merge is still running.
    if (startPendingMerge() || isMergeAnimRunning())
        return;
    // The flag is cleared first, so that the block counts as held again when its postponed drop is
    // carried out.
    if (std::exchange(isMouseUpPending, false))
        onMouseUp();
    OnMergeAnimationComp();
}

Routine GameCore::mergeBlocks(Merge merge) {
    disableInputs();
    ++runningMerges;
    const MadeBlock made = joinBlocks(merge);
    co_await seconds(mergingTime);

    noteAchievements(made);
    if (globals().gameSettings.vibrate)
        platform::Haptics::instance().play(uiGlobals().hapticType);
    while (checkAndMovesEffectedBlocks())
        co_await seconds(moveDelaySecs);

    // Must come before the call below, which would otherwise count this merge as still running and
    // never end the cascade.
    --runningMerges;
    continueCascade();
}

GameCore::MadeBlock GameCore::joinBlocks(const Merge& merge) {
    Block& survivor = *merge.survivor;
    const int uncappedExp = survivor.ValueExp + (merge.alsoAbsorbed ? 2 : 1);
    const int exp = std::min(uncappedExp, Constants::infinityExp);
    isAnyMergeDone = true;
    ++mergeCount;
    lastBlock = &survivor;
    mergeEffectedColList.push_back(survivor.col);

    survivor.SetValue(exp, true);
    for (Block* absorbed : {merge.absorbed, merge.alsoAbsorbed}) {
        if (absorbed) {
            view.showMerge(survivor, *absorbed);
            mergeCheckPendingBlocks.removeBlockFromPendingList(absorbed);
            returnBlockToPool(*absorbed);
        }
    }
    mergeCheckPendingBlocks.addBlockToPendingList(&survivor);
    mergeCheckPendingBlocks.addBlockToPendingList(grid.at(cellOf(survivor).above()));

    // Progress counts the uncapped result, so merging two blocks already at the cap still credits
    // the next power of two.
    guarded([&] { hud().updateUserProgress(mpz_class(1) << uncappedExp); });
    app().onSingleMerge(exp);
    sounds().playBlockMergeSfx();
    sounds().resetMergeSoundIndex();
    return {&survivor, exp};
}

// Equalling the highest block counts as a milestone again.
void GameCore::noteAchievements(MadeBlock made) {
    if (made.exp >= maxBlockExp_) {
        updateMaxBlockExp(made.exp);
        milestoneDialogPending = made;
    } else if (made.exp >= lowestSecondLastOffer && made.exp + 1 == maxBlockExp_) {
        // With a highest block of 17, making a 16 qualifies; with a highest of 15, a 14 does not.
        secondLastExpDuPending = made;
    }
    checkNUpdateExpWindow(made.exp, true);
    newMergedExp = made.exp;
}

// One step of gravity. True if anything fell.
bool GameCore::checkAndMovesEffectedBlocks() {
    bool moved = false;
    for (int col = 0; col < grid.size().cols; ++col)
        moved |= moveBlocksRows(col);
    return moved;
}

// If a block sits right on the column's lowest hole, it and everything above it fall by one row.
bool GameCore::moveBlocksRows(int col) {
    const auto hole = grid.getFirstFreeRowInColumn(col);
    Block* lowest = hole ? grid.at({*hole + 1, col}) : nullptr;
    if (!lowest)
        return false;

    // Goes from the bottom up, so each block moves into a cell that is already free. With a hole
    // in row 0 and blocks in rows 1 and 3, they land in rows 0 and 2, and the next step closes row
    // 1.
    for (Cell cell = cellOf(*lowest); cell.row < grid.size().rows; cell = cell.above()) {
        if (Block* block = grid.at(cell)) {
            grid.move(*block, cell.below());
            view.glideToCell(*block);
        }
    }
    // Only the lowest block can meet a new neighbour below; those resting on it fell along with
    // it.
    mergeCheckPendingBlocks.addBlockToPendingList(lowest);
    return true;
}

} // namespace zentiq
