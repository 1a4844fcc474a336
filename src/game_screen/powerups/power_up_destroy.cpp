/*
 * Runs an overlay in which a tap on a block sends a hammer over to hit it and burst it. An idle
 * swing loops from the opening until that tap; then the smash routine takes over the hammer and
 * ends by closing the overlay, as used or as not used. A cascade may take the block away in the
 * meantime, so the routine checks the choice at the blow and again after it.
 */
#include "game_screen/powerups/power_up_destroy.h"

#include "app/ui/sound_controller.h"
#include "core/game_core.h"
#include "game_screen/blocks/smash_anim.h"
#include "game_screen/effects/bursts.h"
#include "game_screen/effects/effect_art.h"
#include "game_screen/powerups/demo_dialog.h"

namespace zentiq {
namespace {

constexpr auto demoKey = "HammerDemoVideo";

constexpr float hammerSide = 210;
// The artwork leans; this stands it upright, with the pivot on the handle.
constexpr float artLean = 38;
constexpr float gripToCentre = 22;
constexpr float restAngle = -45;
constexpr Vec2 flashPosition{68, -74};
constexpr float flashSide = 110;

// These turns are relative. From the rest angle of -45 the wind-up goes to -35, the blow to -90,
// and the recoil of +45 ends at -45 again, so strike() can loop without drifting.
constexpr float windUpAngle = 10;
constexpr float blowAngle = -55;
constexpr double idleDelay = 1;
constexpr double windUpSeconds = 0.15;
constexpr double blowSeconds = 0.2;
constexpr double recoilSeconds = 0.3;
constexpr double flashSeconds = 0.1;

constexpr Vec2 strikeOffset = Vec2{-0.4f, 0.4f} * worldUnit;
constexpr float strikeScale = 1.5f;
constexpr double flightSeconds = 0.75;
constexpr double strikeDelay = 0.2;
constexpr double returnSeconds = 0.35;
constexpr Vec2 squash{1.2f, 0.7f};
constexpr float blowShake = 26;
constexpr float burstShake = 12;
constexpr float swellScale = 1.4f;
constexpr double swellSeconds = 0.3;

} // namespace

PowerUpDestroy::PowerUpDestroy(BoardView& board) : PowerUpFrame(board, looks::hammer) {
    icon->add(
        ui::image(art::impact).as(hammerStrike).size(flashSide).at(flashPosition.x, flashPosition.y),
        ui::stack().as(hammer).with(ui::image(art::hammer).size(hammerSide).rotation(artLean).at(0, gripToCentre)));
    smashAnim = &effects->make<SmashAnim>();
    hammerDemoDialog = &make<DemoDialog>(PowerUpType::Destroy, looks::hammer);
}

// The last opening may have ended with the hammer still enlarged over a block, because smash()
// sends it home only when the block was still there after the blow.
void PowerUpDestroy::onOpened() {
    stopHammer();
    hammer->setPosition({});
    hammer->setScale(1);
    runHammerStrikeAnim();
}

void PowerUpDestroy::onClosed(bool isPowerUpUsed) {
    stopHammer();
    hammerDemoDialog->hide();
    gameCore().onPowerUpDestroyClosed(isPowerUpUsed);
}

void PowerUpDestroy::showHammerDemo() {
    if (prefs().getInt(demoKey, -1) >= 0)
        return;
    prefs().setInt(demoKey, DemoDialog::neverAgain);
    hammerDemoDialog->show();
}

Tween PowerUpDestroy::strike(double startDelay, std::function<void()> atBottom) {
    return hammer->tween()
        .delay(startDelay)
        .rotateBy(windUpAngle, windUpSeconds)
        .then()
        .rotateBy(blowAngle, blowSeconds)
        .ease(ease::inQuart)
        .then(std::move(atBottom))
        .rotateBy(-(windUpAngle + blowAngle), recoilSeconds);
}

void PowerUpDestroy::runHammerStrikeAnim() {
    strike(idleDelay, [this] {
        hammerStrike->setActive(true);
        steps.after(flashSeconds, [this] { hammerStrike->setActive(false); });
    }).loop();
}

// Cancelling leaves the hammer at whatever angle it had reached. The next strike() turns it by
// relative amounts, so the rest angle has to be restored first.
void PowerUpDestroy::stopHammer() {
    hammer->cancelTweens();
    hammer->setRotation(restAngle);
    hammerStrike->setActive(false);
}

void PowerUpDestroy::onBlockClick(Block& block) {
    blockInput();
    stopHammer();
    steps.start(smash(Choice(block)));
}

Routine PowerUpDestroy::smash(Choice choice) {
    Block& block = *choice.view;
    // The block may still be falling, so the hammer homes in on it.
    const Vec2 from = hammer->worldPosition();
    // The target is read anew at each step while the start stays fixed. With the quadratic ease,
    // the hammer has covered a quarter of the way at half time.
    hammer->tween().scale(strikeScale, flightSeconds).value(0, 1, flightSeconds, [this, from, &block](float t) {
        hammer->setWorldPosition(mix(from, block.worldPosition() + strikeOffset, ease::inQuad(t)));
    });
    co_await seconds(flightSeconds);

    strike(strikeDelay, [this, choice] {
        sounds().playSmashSfx();
        if (isStillThere(choice))
            hit(*choice.view);
    });
    // The whole strike lasts 0.2 + 0.15 + 0.2 + 0.3 = 0.85 seconds; the blow lands after 0.55.
    co_await seconds(strikeDelay + windUpSeconds + blowSeconds + recoilSeconds);

    // Kept in a variable because the block leaves the grid just below, and the later steps still
    // need the answer.
    const bool landed = isStillThere(choice);
    const Color color = block.bgImage->color();
    if (landed) {
        grid().remove(block);
        block.bringToFront();
        block.tween().scale(swellScale, swellSeconds);
        hammer->tween().move({}, returnSeconds).scale(1, returnSeconds);
        fadeOut();
        co_await seconds(swellSeconds);
    }

    if (crack)
        crack->destroy();
    if (!landed)
        co_return deactivatePowerUpScreen(false);
    scatter(bursts::rubble, block, color);
    shake(burstShake);
    block.applyPowerupDestroy();
    smashAnim->runAnim(block, color, {&steps, [this] { deactivatePowerUpScreen(true); }});
}

void PowerUpDestroy::hit(Block& block) {
    crack = &block.adopt(ui::image(art::crack).floating().fill());
    block.setScale(squash);
    // Half the recoil is 0.15 seconds, so the block is back at full size before smash() makes it
    // swell.
    block.tween().scale(1, recoilSeconds / 2).ease(ease::outBack);
    shake(blowShake);
    scatter(bursts::sparks, block);
}

} // namespace zentiq
