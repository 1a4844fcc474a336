/*
 * Runs an overlay in which two tapped blocks trade places. Each tap marks a block and stores it as
 * a choice; the second one starts a routine that checks both, exchanges them in the grid, animates
 * the trade and closes the overlay. Closing passes on the chosen blocks that still stand.
 * Meanwhile two small blocks in the bar keep trading places as a demonstration until the overlay
 * closes.
 */
#include "game_screen/powerups/power_up_swap.h"

#include "app/ui/sound_controller.h"
#include "core/game_core.h"
#include "game_screen/blocks/block_dummy.h"
#include "game_screen/effects/bursts.h"
#include "game_screen/effects/effect_art.h"

namespace zentiq {
namespace {

constexpr float arrowsSide = 230;
constexpr float iconBlockSide = 88;
constexpr Vec2 iconBlockOffset{-54, 0};
constexpr std::array iconExponents{1, 3};
constexpr double iconRestSeconds = frames(30);

constexpr float marqueeInBlocks = 1.24f;
constexpr float marqueePulse = 1.08f;
constexpr double marqueePulseSeconds = 0.35;
constexpr double bounceSeconds = frames(16);
constexpr double tradeSeconds = frames(40);
constexpr float liftScale = 1.3f;

// The 4 + 8 + 4 frames add up to the 16 of bounceSeconds, which exchange() waits for, so the two
// have to change together.
void bounce(Block& block) {
    block.tween().scale(0.9f, frames(4)).then().scale(1.1f, frames(8)).then().scale(1, frames(4));
}

} // namespace

PowerUpSwap::PowerUpSwap(BoardView& board) : PowerUpFrame(board, looks::swap) {
    icon->add(ui::image(art::swap).size(arrowsSide));
    for (BlockDummy*& block : iconBlocks)
        icon->add(ui::make<BlockDummy>().as(block).size(iconBlockSide));
    for (Node*& marquee : marqueeAnimators)
        effects->add(ui::image(art::marquee).as(marquee).hidden());
}

void PowerUpSwap::onOpened() {
    selectedBlocks.clear();
    // Closing may have caught the small blocks in the middle of a trade, so their tweens, values
    // and places are all set again.
    for (size_t i = 0; i < iconBlocks.size(); ++i) {
        iconBlocks[i]->cancelTweens();
        iconBlocks[i]->Set(iconExponents[i]);
        iconBlocks[i]->setPosition(i == 0 ? iconBlockOffset : -iconBlockOffset);
    }
    steps.start(tradeIconBlocks());
}

void PowerUpSwap::onClosed(bool isPowerUpUsed) {
    for (Node* marquee : marqueeAnimators) {
        marquee->cancelTweens();
        marquee->setActive(false);
    }
    std::vector<Block*> swapped;
    for (const Choice choice : selectedBlocks)
        if (isStillThere(choice))
            swapped.push_back(choice.view);
    gameCore().onPowerUpSwapClosed(isPowerUpUsed, swapped);
}

Routine PowerUpSwap::tradeIconBlocks() {
    while (true) {
        // Swapping the pointers first brings the other block to the front in each round. The
        // places mirror each other, so negating them makes the trade: -54 goes to 54, and 54 to
        // -54.
        std::swap(iconBlocks[0], iconBlocks[1]);
        iconBlocks[0]->bringToFront();
        co_await seconds(iconRestSeconds);
        for (Node* block : iconBlocks)
            block->tween().move(-block->position(), tradeSeconds).ease(ease::outQuart);
        co_await seconds(tradeSeconds);
    }
}

void PowerUpSwap::onBlockClick(Block& block) {
    // Input is not blocked until the second bounce is over, so a third tap can still arrive here.
    if (selectedBlocks.size() == marqueeAnimators.size())
        return;
    // The number of picks so far is the index of the free marquee, so this comes before the new
    // pick is stored.
    mark(*marqueeAnimators[selectedBlocks.size()], block);
    selectedBlocks.emplace_back(block);
    bounce(block);
    if (selectedBlocks.size() == marqueeAnimators.size())
        steps.start(exchange(selectedBlocks[0], selectedBlocks[1]));
}

void PowerUpSwap::mark(Node& marquee, const Block& block) {
    marquee.setActive(true);
    marquee.setSize(block.size() * marqueeInBlocks);
    // Placed by the cell and not by the block, which may still be on its way there.
    marquee.setPosition(gameCore().geometry().centreOf(cellOf(block)));
    // The last opening may have left the marquee in mid-pulse or faded out.
    marquee.setScale(1);
    marquee.setAlpha(1);
    marquee.tween().scale(marqueePulse, marqueePulseSeconds).ease(ease::inOutSine).pingPong().loop();
}

Routine PowerUpSwap::exchange(Choice first, Choice second) {
    // Going back is still possible during this wait; blockInput() ends that just before the grid
    // changes.
    co_await seconds(bounceSeconds);
    if (!isStillThere(first) || !isStillThere(second))
        co_return deactivatePowerUpScreen(false);

    blockInput();
    // This has to precede the flights: afterwards cellOf() gives each block its new cell, which is
    // where flyToCell() sends it.
    grid().exchange(*first.view, *second.view);
    sounds().playSmashSfx();
    flyToCell(*first.view);
    flyToCell(*second.view);
    for (Node* marquee : marqueeAnimators)
        marquee->tween().alpha(0, tradeSeconds);
    co_await seconds(tradeSeconds);

    for (const Choice choice : selectedBlocks) {
        // A cascade that moved it in mid-flight has also stopped it in mid-turn.
        choice.view->setRotation(0);
        if (isStillThere(choice)) {
            bounce(*choice.view);
            scatter(bursts::sparks, *choice.view);
        }
    }
    fadeOut();
    co_await seconds(bounceSeconds);
    // Trading equal values leaves the board as it was and is reported as not used: exponents 3 and
    // 5 give true, 3 and 3 give false.
    deactivatePowerUpScreen(first.exp != second.exp);
}

void PowerUpSwap::flyToCell(Block& block) {
    // A tween left over from a bounce or a fall would work against the flight.
    block.cancelTweens();
    block.setScale(liftScale);
    block.bringToFront();
    block.tween()
        .move(gameCore().geometry().centreOf(cellOf(block)), tradeSeconds)
        .ease(ease::outQuart)
        .rotateBy(-360, tradeSeconds)
        .ease(ease::outQuart)
        .scale(1, tradeSeconds)
        .ease(ease::inQuad)
        .then([&block] { block.setRotation(0); });
}

} // namespace zentiq
