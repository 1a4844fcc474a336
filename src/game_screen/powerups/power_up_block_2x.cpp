/*
 * Lets the player choose a block and raises it by one exponent. A tap on the highest block gets a
 * refusal; another one locks input and starts a burst in the block's place, whose end starts the
 * routine that sets the new value. Closing tells the game core whether the power-up was used and
 * on which block.
 */
#include "game_screen/powerups/power_up_block_2x.h"

#include "app/constants.h"
#include "app/globals.h"
#include "app/ui/kit/indicators.h"
#include "app/ui/sound_controller.h"
#include "app/ui/themes/theme_manager.h"
#include "core/game_core.h"
#include "game_screen/effects/bursts.h"
#include "game_screen/effects/doubling_burst.h"
#include "game_screen/powerups/demo_dialog.h"

namespace zentiq {
namespace {

constexpr auto demoKey = "2xDemoVideo";

constexpr float iconSide = 190;
constexpr double refusalSeconds = 1.4;
constexpr double recolourSeconds = frames(30);
constexpr float popScale = 1.5f;
constexpr double popSeconds = 0.2;
constexpr double settleSeconds = 0.15;
constexpr float popShake = 12;

// One exponent more is twice the value, so 5 becomes 6. At infinityExp the result stays there.
int doubled(int exp) {
    return std::min(exp + 1, Constants::infinityExp);
}

} // namespace

PowerUpBlock2x::PowerUpBlock2x(BoardView& board) : PowerUpFrame(board, looks::block2x) {
    icon->add(ui::image(art::times2).size(iconSide));
    blockAnimController = &effects->make<DoublingBurst>();
    // Over the board it would hide the blocks that the player is choosing among.
    notification = &titleBand().make<Notification2>();
    demoDialog = &make<DemoDialog>(PowerUpType::Block2x, looks::block2x);
}

void PowerUpBlock2x::onOpened() {
    // A refusal from an earlier opening may still be showing.
    notification->setActive(false);
    demoDialog->showToNewcomer(demoKey);
}

void PowerUpBlock2x::onClosed(bool isPowerUpUsed) {
    demoDialog->hide();
    gameCore().onPowerUpBlock2xClosed(isPowerUpUsed, lastClickedBlock);
}

void PowerUpBlock2x::onBlockClick(Block& block) {
    if (block.ValueExp == profile().exp) {
        notification->show("Can't double the highest block!", refusalSeconds);
        // The title makes room for the refusal for the same 1.4 seconds, as both share the band.
        return hideTitleFor(refusalSeconds);
    }
    // An accepted tap may come before the refusal has run out, so the message goes and the title
    // returns early.
    if (notification->active()) {
        notification->setActive(false);
        showTitle();
    }
    blockInput();
    beginDoubling(block);
}

void PowerUpBlock2x::beginDoubling(Block& block) {
    sounds().playBlock2xSfx();
    DoublingBurst& burst = *blockAnimController;
    burst.setSize(block.size() * DoublingBurst::sizeInBlocks);
    burst.setWorldPosition(block.worldPosition());
    burst.setValue(block.ValueExp);
    // Choice is made from the block now, so that the routine can later check whether the same
    // choice still stands.
    burst.startAnim({&steps, [this, choice = Choice(block)] { steps.start(revealDoubled(choice)); }});
    burst.tween().color(themes().GetBlockTheme(doubled(block.ValueExp)).bgColor, recolourSeconds);

    // The burst stands in for the block, which is shrunk to nothing rather than deactivated.
    block.setScale(0);
    block.bringToFront();
    lastClickedBlock = &block;
}

Routine PowerUpBlock2x::revealDoubled(Choice choice) {
    Block& block = *choice.view;
    // Restored before the check, so that giving up doesn't leave an invisible block on the board.
    block.setScale(1);
    if (!isStillThere(choice))
        co_return deactivatePowerUpScreen(false);

    // Works from the exponent at the time of the tap, the one that the burst showed.
    block.SetValue(doubled(choice.exp), false);
    block.tween().scale(popScale, popSeconds).then().scale(1, settleSeconds);
    scatter(bursts::sparks, block);
    shake(popShake);
    co_await seconds(popSeconds);
    // The overlay fades while the block settles from 1.5 back to 1, and closes as used once that
    // is over.
    fadeOut();
    co_await seconds(settleSeconds);
    deactivatePowerUpScreen(true);
}

} // namespace zentiq
