/*
 * Clears a window of three by three cells, aimed in one of two ways. Dragging the bomb marks the
 * window around the nearest block and sets it off on release; tapping a block flies the bomb there
 * and burns a short fuse. Both ways meet in detonate, which locks input, plays the explosion and
 * clears the cells shortly afterwards. The overlay closes when the explosion ends, or unused when
 * the bomb is let go too far from the blocks.
 */
#include "game_screen/powerups/power_up_bomb.h"

#include "app/ui/sound_controller.h"
#include "core/board_view.h"
#include "core/game_core.h"
#include "engine/scene/stage.h"
#include "game_screen/effects/bursts.h"
#include "game_screen/effects/explosion.h"
#include "game_screen/effects/ripple_effect_controller.h"
#include "game_screen/powerups/demo_dialog.h"

namespace zentiq {
namespace {

constexpr auto demoKey = "BombDemoVideo";

constexpr int windowSide = 3;
constexpr float bombSide = 210;
// The dragged bomb floats above the finger, which would hide it.
constexpr float yOffset = 1.5f * worldUnit;
constexpr float dragThreshold = 30;
constexpr float maxDist = 0.8f * worldUnit;

constexpr PanelStyle targetStyle{.color = Color::bytes(255, 70, 50, 70), .radius = 40};
constexpr PanelStyle targetEdge{.color = palette::gold, .radius = targetStyle.radius, .border = 12, .hollow = true};
constexpr double ringInterval = 0.5;
constexpr double flightSeconds = 0.35;
constexpr double fuseSeconds = 1;
constexpr int fuseThrobs = 4;
constexpr float throbScale = 1.35f;
constexpr double clearDelay = 0.264;
constexpr float blastShake = 46;
constexpr int chunksPerBlock = 5;
constexpr float chunkSpread = 30;
constexpr Range chunkSpeed{900, 1700};

/// Near an edge the window shifts inwards, and keeps its size.
Cell windowCentre(Cell target, BoardSize board) {
    // With 5 columns, column 0 becomes 1, column 2 stays and column 4 becomes 3, so the centre has
    // a neighbour on both sides. This needs at least 3 rows and columns.
    const auto inwards = [](int index, int count) { return std::max(1, std::min(index, count - 2)); };
    return {inwards(target.row, board.rows), inwards(target.col, board.cols)};
}

/// A few chunks, flying away from the blast.
Emitter rubbleThrown(Vec2 blast, Vec2 block) {
    // The angle is in degrees. The added half unit tilts everything upwards and gives the middle
    // block a direction too: with no offset of its own it yields 90, and its chunks fly between 60
    // and 120.
    const float away = std::atan2(block.y - blast.y + worldUnit / 2, block.x - blast.x) / radians(1);
    Emitter rubble = bursts::rubble;
    rubble.count = chunksPerBlock;
    rubble.direction = {away - chunkSpread, away + chunkSpread};
    rubble.speed = chunkSpeed;
    return rubble;
}

// Passes press and release on to the overlay, which does the dragging itself.
class PowerUpBombClick : public Image {
public:
    explicit PowerUpBombClick(PowerUpBomb& overlay) : Image(art::bomb), overlay(overlay) { setCatchesPointer(true); }

    void onPress() override { overlay.onBombMouseDown(); }
    void onRelease() override { overlay.onBombMouseUp(); }

private:
    PowerUpBomb& overlay;
};

} // namespace

PowerUpBomb::PowerUpBomb(BoardView& board) : PowerUpFrame(board, looks::bomb) {
    icon->add(ui::make<PowerUpBombClick>(*this).as(bombImage).size(bombSide));
    effects->add(ui::panel(targetStyle).as(bombEffectiveArea).hidden().with(ui::panel(targetEdge).fill()),
                 ui::make<Explosion>().as(smokeAnimController));
    for (RippleEffectController*& ring : rippleEffectControllers)
        bombEffectiveArea->add(ui::make<RippleEffectController>().as(ring).fill());
    demoDialog = &make<DemoDialog>(PowerUpType::Bomb, looks::bomb);
}

void PowerUpBomb::onOpened() {
    // An earlier use leaves the bomb hidden and away from its place, so picture, position and
    // scale are all reset.
    bombImage->setActive(true);
    bombImage->setPosition({});
    bombImage->setScale(1);
    // Measured at every opening from the board's current spacing, so the marked area matches three
    // cells.
    const float side = windowSide * gameCore().geometry().distanceBwBlocks();
    bombEffectiveArea->setSize({side, side});
    smokeAnimController->setSize({side, side});
    demoDialog->showToNewcomer(demoKey);
}

void PowerUpBomb::onClosed(bool isPowerUpUsed) {
    hideTarget();
    demoDialog->hide();
    gameCore().onPowerUpBombClosed(isPowerUpUsed);
}

std::optional<Cell> PowerUpBomb::findWindow() const {
    const auto away = [bomb = bombImage->worldPosition()](const Block* block) {
        return distance(block->worldPosition(), bomb);
    };
    const std::vector<Block*> blocks = grid().blocks();
    const auto nearest = std::ranges::min_element(blocks, {}, away);
    // The end check must stay first, because an empty board has no nearest block to measure.
    if (nearest == blocks.end() || away(*nearest) > maxDist)
        return std::nullopt;
    return windowCentre(cellOf(**nearest), grid().size());
}

void PowerUpBomb::onBombMouseDown() {
    // Lifted at the press, it would be over the bottom row, and a mere tap on it would set it off.
    dragging = steps.everyFrame([this, pressedAt = stage().input().position(), moved = false]() mutable {
        // Once the finger has gone beyond 30 units the drag stays on, even if it returns to where
        // it began.
        moved = moved || distance(stage().input().position(), pressedAt) > dragThreshold;
        if (moved)
            followPointer();
    });
}

void PowerUpBomb::followPointer() {
    bombImage->setWorldPosition(stage().input().position() + Vec2{0, yOffset});
    showTarget(findWindow());
}

void PowerUpBomb::onBombMouseUp() {
    // The back key may have ended the opening under the finger.
    if (!dragging.running())
        return;
    dragging.cancel();
    // Searched again at the release, from the bomb's last position. After a mere tap the bomb
    // hasn't moved, so with no block near its resting place the overlay closes unused.
    if (const auto centre = findWindow())
        detonate(*centre);
    else
        deactivatePowerUpScreen(false);
}

void PowerUpBomb::showTarget(std::optional<Cell> centre) {
    // Without a window the mark disappears but the aiming goes on, so the bomb can be dragged off
    // the board and back.
    bombEffectiveArea->setActive(centre.has_value());
    if (!centre)
        return;
    bombEffectiveArea->setPosition(gameCore().geometry().centreOf(*centre));
    // Staggers the rings by half a second: 0 for the first, 0.5 for the second, and so on.
    for (size_t i = 0; i < rippleEffectControllers.size(); ++i)
        rippleEffectControllers[i]->startAnim(ringInterval * static_cast<double>(i));
}

void PowerUpBomb::hideTarget() {
    bombEffectiveArea->setActive(false);
    for (RippleEffectController* ring : rippleEffectControllers)
        ring->stopAnim();
}

void PowerUpBomb::onBlockClick(Block& block) {
    // Locks out a second tap, which would start another flight with the same bomb.
    blockInput();
    steps.start(flyTo(windowCentre(cellOf(block), grid().size())));
}

// No search from where it lands: the middle of the window may well be an empty cell.
Routine PowerUpBomb::flyTo(Cell centre) {
    bombImage->tween().moveWorld(gameBoard.worldCentreOf(centre), flightSeconds);
    co_await seconds(flightSeconds);

    showTarget(centre);
    // A half throb takes 1 / (2 * 4) = 0.125 seconds, so four throbs there and back fill the fuse
    // of 1 second.
    bombImage->tween().scale(throbScale, fuseSeconds / (2 * fuseThrobs)).pingPong().repeat(fuseThrobs);
    co_await seconds(fuseSeconds);
    detonate(centre);
}

void PowerUpBomb::detonate(Cell centre) {
    // Let go over the board, it was never handed a block.
    gameCore().markPowerUpAimed();
    // After a tap the input is locked already, but a drag arrives here with it still open.
    blockInput();
    hideTarget();
    bombImage->setActive(false);
    sounds().playBombSfx();
    smokeAnimController->setPosition(gameCore().geometry().centreOf(centre));
    smokeAnimController->startAnim({&steps, [this] { deactivatePowerUpScreen(true); }});
    shake(blastShake);
    fadeOut();
    // The blocks go 0.264 seconds into the explosion rather than at its first frame.
    steps.after(clearDelay, [this, centre] { clearWindow(centre); });
}

void PowerUpBomb::clearWindow(Cell centre) {
    // Offsets run from 0 to 2 and are shifted by -1, so a centre in row 1 covers rows 0 to 2. The
    // centre must come from windowCentre, which keeps all nine cells on a board of at least 3 by
    // 3.
    for (const Cell offset : BoardSize{windowSide, windowSide}) {
        // Empty cells give null and are skipped.
        if (Block* block = grid().at({centre.row - 1 + offset.row, centre.col - 1 + offset.col})) {
            // The chunks take their place and colour from the block, so they are thrown before it
            // is destroyed and removed from the grid.
            scatter(rubbleThrown(gameBoard.worldCentreOf(centre), block->worldPosition()), *block,
                    block->blockTheme.bgColor);
            block->bringToFront();
            block->applyPowerupDestroy();
            grid().remove(*block);
        }
    }
}

} // namespace zentiq
