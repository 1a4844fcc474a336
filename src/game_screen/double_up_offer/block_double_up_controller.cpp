/*
 * Lays an animated cube over one board block to offer its next value for watching a video. After
 * the icon fades in and a highlight plays, the cube flips to the doubled value and back for a set
 * number of rounds, then a shrinking outline counts down to the offer's end. The node's active
 * state doubles as the mark that an offer is running. Moving or merging the target ends it early,
 * and accepting on the pushed screen raises the block on the board.
 */
#include "game_screen/double_up_offer/block_double_up_controller.h"

#include "app/app_manager.h"
#include "app/screens/navigation.h"
#include "app/ui/kit/buttons.h"
#include "core/game_core.h"
#include "game_screen/double_up_offer/block_double_up_sreen_data.h"
#include "game_screen/double_up_offer/offer_cube.h"
#include "game_screen/effects/sprite_anim_controller.h"

namespace zentiq {
namespace {

constexpr double iconFadeSeconds = 0.6;
constexpr float iconHop = 10;
constexpr double hopDelay = 2.4;
constexpr double hopSeconds = 1.4;
constexpr Vec2 iconSquash{1, 0.4f};
constexpr double squashDelay = 2;
constexpr double squashSeconds = 1.8;

constexpr double flipDelay = 2;
constexpr double flipFrameTime = frames(2);
constexpr double downAnimDelay = 3;
constexpr double repeatDelay = 3;
constexpr double highlightInterval = 3;

} // namespace

BlockDoubleUpController::BlockDoubleUpController() {
    cube = &make<OfferCube>();
    setHandler("onBtnVideoAdClick", [this] { onBtnVideoAdClick(); });
    setActive(false);
}

void BlockDoubleUpController::checkForDoubleUpOffer() {
    // A running offer is left alone, so its target and terms cannot change under the player.
    if (!initDone || active())
        return;
    duOffer = app().getDoubleUpOffer();
    if (!duOffer.isActive || duOffer.exp <= 0)
        return;
    // The offer is reported as shown only if the board has a block to carry it. For an offer on
    // exponent 10 the cube is given 11.
    if (Block* block = gameCore().getTargetBlockFromBoard(duOffer.exp)) {
        showDoubleUpOffer(*block, duOffer.exp + 1);
        app().onBlockDoubleUpOfferShown(duOffer);
    }
}

void BlockDoubleUpController::showDoubleUpOffer(Block& block, int nextExp) {
    if (active())
        return;
    setActive(true);
    animCount = 0;
    targetBlock = &block;
    setSize(block.size());
    setPosition(block.position());
    bringToFront();
    cube->cover(block, nextExp);
    cube->outlineImage->setActive(false);
    block.hide();

    cube->videoIcon->setAlpha(0);
    cube->videoIcon->tween().alpha(1, iconFadeSeconds).then([this] {
        // The routine starts from the highlight's completion and hangs on steps, as do the later
        // timers, so stopBlockAnim can drop whatever is pending in one place.
        cube->blockHighLightedController->startAnim({&steps, [this] { steps.start(showTheDouble()); }});
    });
}

Routine BlockDoubleUpController::showTheDouble() {
    Node& icon = *cube->videoIcon;
    icon.tween().delay(hopDelay).moveY(icon.y() + iconHop, hopSeconds).ease(ease::punch);
    icon.tween().delay(squashDelay).scale(iconSquash, squashSeconds).ease(ease::punch);
    // Hop and squash start apart but end together, at 2.4 + 1.4 and 2 + 1.8 seconds, so the wait
    // of 3.8 covers both.
    co_await seconds(squashDelay + squashSeconds);
    targetBlock->hide();
    co_await seconds(flipDelay);

    for (int frame = 0; frame < OfferCube::flipFrames; ++frame) {
        cube->showFlipFrame(frame);
        co_await seconds(flipFrameTime);
    }
    co_await seconds(downAnimDelay);
    // The same frames run backwards to bring the original value round again, before standUpright
    // leaves the cube at rest for the next round.
    for (int frame = OfferCube::flipFrames - 1; frame >= 0; --frame) {
        cube->showFlipFrame(frame);
        co_await seconds(flipFrameTime);
    }
    cube->standUpright();
    // The count goes up before the test, so a limit of 3 means three flips in all, with the
    // countdown following the third.
    if (++animCount < repeatLimit)
        steps.after(repeatDelay, [this] { steps.start(showTheDouble()); });
    else
        startCountdown();
}

void BlockDoubleUpController::startCountdown() {
    highlightAgainAndAgain();
    Image& outline = *cube->outlineImage;
    outline.setActive(true);
    outline.setFill(Image::Fill::Radial, 1);
    // The outline is the clock: its fill runs from 1 to 0 over timerSec, and its end withdraws the
    // offer.
    outline.tween()
        .value(1, 0, duOffer.timerSec, [&outline](float left) { outline.setFill(Image::Fill::Radial, left); })
        .then([this] { stopBlockAnim(); });
}

void BlockDoubleUpController::highlightAgainAndAgain() {
    // Each highlight books the next one, so this goes on until stopBlockAnim renews steps.
    cube->blockHighLightedController->startAnim(
        {&steps, [this] { steps.after(highlightInterval, [this] { highlightAgainAndAgain(); }); }});
}

void BlockDoubleUpController::stopBlockAnim() {
    // The countdown, a move and a merge can each lead here, and only the first of them has
    // anything to undo.
    if (!active())
        return;
    setActive(false);
    steps.renew();
    cube->videoIcon->cancelTweens();
    cube->outlineImage->cancelTweens();
    cube->blockHighLightedController->stopAnim();
    // A view that is back in the pool has no look to restore.
    if (targetBlock->active())
        targetBlock->UpdateBlockUI(false);
}

void BlockDoubleUpController::onBocksMerge(const Block& anchor, const std::vector<Block*>& mergingBlocks) {
    // The survivor counts as well as the blocks merged into it, since its value is no longer the
    // one on offer.
    onBocksMove(anchor);
    for (const Block* block : mergingBlocks)
        onBocksMove(*block);
}

void BlockDoubleUpController::onBocksMove(const Block& block) {
    // The match is by object, not by value. targetBlock keeps its last block after an offer ends,
    // and a match then does nothing because stopBlockAnim returns at once.
    if (&block == targetBlock)
        stopBlockAnim();
}

void BlockDoubleUpController::onBtnVideoAdClick() {
    playClick();
    pushScreen(ScreenType::BlockDoubleUpSreen,
               BlockDoubleUpSreenData{.currentBlockExp = targetBlock->ValueExp,
                                      .doubleUpCost = duOffer.cost,
                                      .onPop = {this, &BlockDoubleUpController::BlockDoubleUpSreenPop}});
}

void BlockDoubleUpController::BlockDoubleUpSreenPop(bool isDouble) {
    // A refusal changes nothing here: the offer stays up and is not stopped.
    if (!isDouble)
        return;
    // Reported before the board is changed, while ValueExp is still the old one: a block at 10
    // reports 11. After the change the same sum would give 12.
    app().onBlockDoubleUp(targetBlock->ValueExp + 1);
    gameCore().onBlockDoubleUpOnBoard(*targetBlock);
    // The block takes its new value at once, while it turns over.
    gameCore().saveGame(false);
}

} // namespace zentiq
