#include "app/app_manager.h"
#include "app/constants.h"
#include "app/ui/sound_controller.h"
#include "core/board_hud.h"
#include "core/board_view.h"
#include "core/game_core.h"
#include "platform/random.h"

namespace zentiq {
namespace {

constexpr double settleAfterBomb = 0.2;
constexpr double cycleEndAfterShuffle = 0.3;
constexpr double eliminationAfterDialog = 0.3;
constexpr double doubleUpShrinkSeconds = 0.5;
constexpr double doubleUpGrowSeconds = 0.65;

} // namespace

PowerUpOverlay* GameCore::overlayOf(PowerUpType type) const {
    switch (type) {
    case PowerUpType::Destroy: return companions.powerUpDestroy;
    case PowerUpType::Swap: return companions.powerUpSwap;
    case PowerUpType::Bomb: return companions.powerUpBomb;
    case PowerUpType::Block2x: return companions.powerUpBlock2x;
    default: return nullptr;
    }
}

bool GameCore::beginPowerUp(PowerUpType type) {
    if (isPowerUpActive())
        return false;
    activePowerUpType = type;
    isPowerUpAimed = false;
    // If this does not free a blocked board, the player has to be told again.
    gameOverReported = false;
    return true;
}

void GameCore::openOverlay(PowerUpType type) {
    if (PowerUpOverlay* overlay = overlayOf(type); overlay && beginPowerUp(type))
        overlay->activatePowerUpScreen();
}

void GameCore::onBlockClick(Block& block) {
    if (PowerUpOverlay* overlay = overlayOf(activePowerUpType); overlay && inputsEnabled_ && grid.holds(block)) {
        markPowerUpAimed();
        overlay->onBlockClick(block);
    }
}

// Passes the flag on, having ended the turn if the power-up went unused. A used one is paid for and saved with the
// board it left, and with what `effect` settles first, in one transaction: no crash can keep the one without the other.
bool GameCore::closePowerUp(bool isPowerUpUsed, void (BoardHud::*charge)(), const std::function<void()>& effect) {
    activePowerUpType = PowerUpType::None;
    if (!isPowerUpUsed) {
        onMergeCycleCompletion();
        return false;
    }
    // One taken from the out-of-moves offer lifts the game over, or its board could not be saved with its charge; the
    // cycle's end tells again if the board is still blocked.
    gameOver_ = outOfRows = false;
    app().tryStore([&] {
        if (effect)
            effect();
        (hud().*charge)();
        saveGame(false);
    });
    return true;
}

void GameCore::onPowerUpDestroyClosed(bool isPowerUpUsed) {
    if (!closePowerUp(isPowerUpUsed, &BoardHud::onPowerUpDestroyAvailed))
        return;
    onEliminationCompletion();
}

void GameCore::onPowerUpSwapClosed(bool isPowerUpUsed, const std::vector<Block*>& swappedBlocks) {
    if (!closePowerUp(isPowerUpUsed, &BoardHud::onPowerUpSwapAvailed))
        return;
    mergeCheckPendingBlocks.addBlocksToPendingList(swappedBlocks);
    for (const Block* block : swappedBlocks)
        mergeCheckPendingBlocks.addBlockToPendingList(grid.at(cellOf(*block).above()));
    onEliminationCompletion();
}

void GameCore::onPowerUpBombClosed(bool isPowerUpUsed) {
    if (!closePowerUp(isPowerUpUsed, &BoardHud::onPowerUpBombAvailed))
        return;
    elimination = steps.after(settleAfterBomb, [this] { onEliminationCompletion(); });
}

// Unlike a merge, this raises no milestone and leaves the spawn window alone.
void GameCore::onPowerUpBlock2xClosed(bool isPowerUpUsed, Block* doubleUpBlock) {
    // The new highest block is known before the save that closing makes.
    const auto raise = [&] {
        lastBlock = doubleUpBlock;
        mergeCount = 0;
        newMergedExp = doubleUpBlock->ValueExp;
        if (newMergedExp >= maxBlockExp_)
            updateMaxBlockExp(newMergedExp);
    };
    if (!closePowerUp(isPowerUpUsed, &BoardHud::onPowerUp2xAvailed, raise))
        return;
    // Nothing falls, so nothing else would test the new value against its neighbours.
    mergeCheckPendingBlocks.addBlockToPendingList(doubleUpBlock);
    onEliminationCompletion();
}

void GameCore::onPowerUpShuffleClick() {
    if (!beginPowerUp(PowerUpType::ReShuffle))
        return;
    sounds().playShuffleSfx();
    closePowerUp(true, &BoardHud::onPowerUpShuffleAvailed, [this] { reshuffleBoard(); });
    completeCycleAfter(cycleEndAfterShuffle);
}

// Blocks only trade places, so every column keeps its height.
void GameCore::reshuffleBoard() {
    const std::vector<Block*> blocks = grid.blocks();
    for (Block* block : blocks)
        grid.exchange(*block, *blocks[platform::Random::instance().range(0, static_cast<int>(blocks.size()))]);
    updateBlocksPosUI();
}

void GameCore::onMilestoneDialogPop(bool isDoubleUpAvailed) {
    if (isDoubleUpAvailed && mileStoneBlock.exists())
        onDoubleUpOfferAvailed();
    else
        onMergeCycleCompletion();
}

void GameCore::onWinExpWinPop() {
    steps.after(eliminationAfterDialog, [this] { removeEliminatedBlocks(window.winMin - 1); });
}

void GameCore::onDoubleUpOfferAvailed() {
    sounds().playDoubleupAnimSfx();
    steps.start(doubleUp(mileStoneBlock.view));
}

void GameCore::onBlockDoubleUpOnBoard(Block& block) {
    if (!grid.holds(block))
        return;
    steps.start(doubleUp(&block));
    hud().updateUserCoins();
}

Routine GameCore::doubleUp(Block* block) {
    disableInputs();
    const int exp = std::min(block->ValueExp + 1, Constants::infinityExp);
    // It is paid for: a save or a merge must find the new value, even while the face still shows the old one.
    block->ValueExp = exp;
    checkNUpdateExpWindow(exp, true);
    if (exp >= maxBlockExp_)
        updateMaxBlockExp(exp);
    block->tween().scale(0, doubleUpShrinkSeconds).ease(ease::inBack);
    hud().updateUserProgress(mpz_class(1) << exp);
    co_await seconds(doubleUpShrinkSeconds);

    if (block->ValueExp == exp) {
        block->SetValue(exp, false);
        updateCrownOnBlocks();
        block->tween().scale(1, doubleUpGrowSeconds).ease(ease::outBack);
    }
    co_await seconds(doubleUpGrowSeconds);

    // Nothing falls, so nothing else would test the new value against the blocks above and below it.
    if (grid.holds(*block))
        mergeCheckPendingBlocks.addBlockToPendingList(block);
    if (!startPendingMerge())
        onMergeCycleCompletion();
}

Block* GameCore::getTargetBlockFromBoard(int exp) const {
    Block* target = nullptr;
    int bestCount = -1;
    for (Block* block : grid.blocks()) {
        const int count = grid.getNeighborsBlocksExpCount(cellOf(*block), exp + 1);
        if (block->ValueExp == exp && count > bestCount) {
            target = block;
            bestCount = count;
        }
    }
    return target;
}

} // namespace zentiq
