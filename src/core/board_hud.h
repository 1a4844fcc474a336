#pragma once

#include "app/common.h"
#include "engine/base/geometry.h"

#include <gmpxx.h>

namespace zentiq {

/// What the board tells the screen around it. As it stands this is no HUD at all: it shows nothing and gives each
/// question its plainest answer at once, which is enough to play a whole game.
///
/// A `lastBlockRect` is a block's square on the canvas at the moment of the report.
class BoardHud {
public:
    virtual ~BoardHud() = default;

    /// The scale for the objects around the board. The board has taken it already.
    virtual void applyScreenScale(float /*scale*/) {}
    /// The seconds played since the last call, which each save adds to the stored total.
    virtual double takePlayTimeCounter() { return 0; }

    /// Answer with `GameCore::onNewBlockSelectionAtStartup`.
    virtual void onNewGameStart();
    virtual void onSavedGameLoaded() {}
    virtual void onMaxBlockExpUpdate(int /*maxExp*/) {}
    virtual void updateUserProgress(const mpz_class& /*scoreAdded*/) {}
    virtual void updateUserCoins() {}

    // The end of a merge cycle sends at most one of these five, the first that applies.
    virtual void OnGameOver() {}
    /// Answer a dialog with `GameCore::onMilestoneDialogPop`. There is no next goal (-1) just below infinity.
    virtual void OnMilestoneAchieved(bool showInterstitialOnPop, int currentExp, int nextGoalExp, int mergeCount,
                                     Rect lastBlockRect);
    /// Answer with `GameCore::onWinExpWinPop`.
    virtual void OnExpWindowUpdate(int eliminatedBlockExp, int newBlockExp, bool showInterstitialOnPop);
    /// Answer a dialog with `GameCore::onMilestoneDialogPop`.
    virtual void onSecondLastExpAchieved(int /*currentExp*/, int /*mergeCount*/, Rect /*lastBlockRect*/) {}
    virtual void OnMergeCompletion(int /*mergeCount*/, Rect /*lastBlockRect*/, int /*newExp*/) {}

    /// Follows every merge cycle: whether the board is nearly full.
    virtual void updateAlertOutline(bool /*show*/) {}

    virtual void onPowerUpDestroyAvailed() {}
    virtual void onPowerUpSwapAvailed() {}
    virtual void onPowerUpBombAvailed() {}
    virtual void onPowerUp2xAvailed() {}
    virtual void onPowerUpShuffleAvailed() {}
};

} // namespace zentiq
