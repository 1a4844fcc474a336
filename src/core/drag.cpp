#include "app/ui/sound_controller.h"
#include "core/board_view.h"
#include "core/game_core.h"
#include "engine/scene/stage.h"

namespace zentiq {

void GameCore::onMouseEnter(Block& block) {
    // A block that is shrinking away can still be pressed, but it is no longer in play.
    if (!inputsEnabled_ || isPowerUpActive() || !grid.holds(block))
        return;
    newRowAdded = false;
    if (isHandBusy())
        return;

    sounds().playBlockSelectionSfx();
    isAnyMergeDone = false;
    mergeCount = 0;
    grid.remove(block);
    held.emplace(block, grid, geometry_, view.blocksContainer().worldScale().x);
    if (held->blockMoveable())
        view.lift(block);
    else
        view.shudder(block);
}

void GameCore::pollPointer() {
    if (!isMouseDown())
        return;
    if (const Input& input = stage().input(); input.isDown())
        setSelectedBlockValidPos_v1(view.blocksContainer().toLocal(input.position()));
    else
        onMouseUp();
}

void GameCore::setSelectedBlockValidPos_v1(Vec2 pointer) {
    if (!held->blockMoveable()) {
        mergeSelectedBlock(held->getBlockByDistanceForUnmoveableBlock(pointer));
        return;
    }

    const bool onBoard = geometry_.borderRect().contains(pointer);
    if (onBoard) {
        held->setSelectedBlockPos(pointer);
        if (cellOf(held->block()) != held->home() && std::exchange(held->isRowMovingPending, false))
            checkAndMovesEffectedBlocksForSelectedBlock(held->home());
    } else {
        held->setSelectedBlockPosForRect(pointer);
    }

    Block* touched = held->getNearestBlock();
    if (mergeSelectedBlock(touched))
        return;
    if (touched)
        held->changesSelectedBlockPos_v4(*touched);
    if (!onBoard)
        held->rememberPosition();
}

// Ends the drag in a merge, if that is what touching this block means.
bool GameCore::mergeSelectedBlock(Block* touched) {
    if (!touched || !held->canMergeWith(*touched))
        return false;
    steps.start(mergeBlocks({.survivor = touched, .absorbed = &held->block()}));
    return true;
}

// What falls may merge, so a cascade can begin while the player is still dragging.
void GameCore::checkAndMovesEffectedBlocksForSelectedBlock(Cell home) {
    moveBlocksRows(home.col);
    if (!mergeCheckPendingBlocks.empty())
        continueCascade();
}

} // namespace zentiq
