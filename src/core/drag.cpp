#include "app/ui/sound_controller.h"
#include "core/board_view.h"
#include "core/game_core.h"
#include "engine/scene/stage.h"

namespace zentiq {
namespace {

constexpr float flickStepsPerCell = 2;
constexpr float mostFlickSteps = 32;

int stepsToCover(float cells) {
    return cells > 1 ? static_cast<int>(std::min(std::ceil(cells * flickStepsPerCell), mostFlickSteps)) : 1;
}

} // namespace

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
    mousePos = GetMousePos();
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
    if (stage().input().isDown())
        followPointer();
    else
        onMouseUp();
}

Vec2 GameCore::GetMousePos() const {
    return view.blocksContainer().toLocal(stage().input().position());
}

// A flick that skips cells in one frame is retraced, so that it does what a slow drag along the same line would.
void GameCore::followPointer() {
    const Vec2 from = std::exchange(mousePos, GetMousePos());
    const int count = stepsToCover(distance(from, mousePos) / geometry_.distanceBwBlocks());
    for (int left = count - 1; left >= 0 && held; --left)
        setSelectedBlockValidPos_v1(mix(mousePos, from, static_cast<float>(left) / static_cast<float>(count)));
}

void GameCore::setSelectedBlockValidPos_v1(Vec2 pointer) {
    if (!held->blockMoveable()) {
        mergeSelectedBlock(held->getBlockByDistanceForUnmoveableBlock(pointer));
        return;
    }

    const bool onBoard = held->isOnBoard(pointer);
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
