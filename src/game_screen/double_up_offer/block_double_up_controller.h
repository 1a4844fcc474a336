#pragma once

#include "app/records/rewards.h"
#include "engine/time/routine.h"
#include "engine/widgets/button.h"

namespace zentiq {

class Block;
class OfferCube;

/// Offers to double one block, on the board itself. It belongs in the board's effects layer, and is hidden between
/// offers.
class BlockDoubleUpController : public Button, public Instance<BlockDoubleUpController> {
public:
    BlockDoubleUpController();

    void onGameStarted() { initDone = true; }
    void checkForDoubleUpOffer();
    /// Ignored while an offer shows.
    void showDoubleUpOffer(Block& block, int nextExp);
    void hideDoubleUpOffer() { stopBlockAnim(); }
    void stopBlockAnim();

    /// The offer ends when its block merges or moves.
    void onBocksMerge(const Block& anchor, const std::vector<Block*>& mergingBlocks);
    void onBocksMove(const Block& block);
    void onBlockPlaced() { bringToFront(); }

    /// How often the block tips up before the countdown begins.
    int repeatLimit = 1;

private:
    void onBtnVideoAdClick();
    void BlockDoubleUpSreenPop(bool isDouble);

    Routine showTheDouble();
    void startCountdown();
    void highlightAgainAndAgain();

    OfferCube* cube = nullptr;
    /// Outlasts the offer, for the dialog's answer.
    Block* targetBlock = nullptr;
    DoubleUpOffer duOffer;
    int animCount = 0;
    bool initDone = false;
    /// Owns the timed steps of one offer.
    Owner steps;
};

} // namespace zentiq
