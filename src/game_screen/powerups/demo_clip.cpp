/*
 * Plays an endless demonstration of a power-up on a board of dummy blocks. Each round of the loop
 * rebuilds the children, sends the hand to the target, lets the tool appear and then animates what
 * the power-up does there. The loop works through raw pointers to those children, so stopping
 * cancels it before they are destroyed.
 */
#include "game_screen/powerups/demo_clip.h"

#include "app/ui/kit/kit.h"
#include "game_screen/blocks/block_dummy.h"
#include "game_screen/effects/effect_art.h"

namespace zentiq {
namespace {

constexpr BoardSize boardSize{.rows = 4, .cols = 5};
// One exponent for each of the 4 * 5 = 20 cells, looked up through boardSize.indexOf. A different
// board size needs a list of matching length.
constexpr std::array exponents{5, 3, 6, 2, 4, 2, 4, 3, 5, 1, 6, 1, 2, 4, 3, 3, 5, 7, 1, 2};
constexpr Cell target{1, 2};
constexpr float blockSide = 132;
constexpr float spacing = 154;

constexpr float toolSide = 190;
constexpr float handSide = 200;
constexpr Vec2 fingertip{-25, 90};
constexpr Vec2 handStart{330, -520};

constexpr float pressedScale = 0.85f;
constexpr float toolTilt = -25;
constexpr float doubledScale = 1.5f;

constexpr double reachSeconds = 0.7;
constexpr double pressSeconds = 0.15;
constexpr double toolSeconds = 0.6;
constexpr double resultSeconds = 0.3;
constexpr double lookSeconds = 1.4;

// Cell centres are measured from the middle of the board. The target in row 1, column 2 gives (4 +
// 1 - 5, 2 + 1 - 4) * 77 = (0, -77).
Vec2 centreOf(Cell cell) {
    return Vec2{static_cast<float>(2 * cell.col + 1 - boardSize.cols),
                static_cast<float>(2 * cell.row + 1 - boardSize.rows)} *
           (spacing / 2);
}

} // namespace

DemoClip::DemoClip(PowerUpType type, Sprite toolPicture)
    : Panel({.color = palette::well, .radius = Metrics::cardRadius}), type(type), toolPicture(toolPicture) {
    setSize(Vec2{boardSize.cols, boardSize.rows} * spacing + Vec2{Gap::large, Gap::large});
    // Cuts off what reaches past the panel, such as the hand, which starts at y = -520 while the
    // board's cells end at -308.
    setClipsChildren(true);
}

void DemoClip::play() {
    stop();
    start(loop());
}

void DemoClip::stop() {
    // The loop has to go first, as it would otherwise wake up and use destroyed children.
    cancelTasks();
    destroyChildren();
    blocks.clear();
}

void DemoClip::rewind() {
    destroyChildren();
    blocks.clear();
    for (const Cell cell : boardSize) {
        const Vec2 centre = centreOf(cell);
        // The pointer is stored in visiting order but read back by indexOf, so the two orders must
        // agree. The reference from emplace_back is good only until the vector grows again.
        add(ui::make<BlockDummy>(exponents[boardSize.indexOf(cell)])
                .as(blocks.emplace_back())
                .size(blockSide)
                .at(centre.x, centre.y));
    }
    const Vec2 spot = centreOf(target);
    add(ui::image(art::impact).as(flash).size(2 * blockSide).at(spot.x, spot.y).scale(0),
        ui::image(art::hand).as(hand).size(handSide).at(handStart.x, handStart.y),
        ui::image(toolPicture).as(tool).size(toolSide).at(spot.x, spot.y).scale(0));
}

Routine DemoClip::loop() {
    while (true) {
        rewind();
        hand->tween()
            .move(centreOf(target) - fingertip, reachSeconds)
            .ease(ease::outCubic)
            .then()
            .scale(pressedScale, pressSeconds)
            .pingPong()
            .then()
            .move(handStart, reachSeconds)
            .ease(ease::inCubic);
        // Waits 0.7 + 0.15 = 0.85 seconds, until the hand is pressed down. It withdraws on its own
        // while the tool appears.
        co_await seconds(reachSeconds + pressSeconds);

        tool->tween()
            .scale(1, toolSeconds / 2)
            .ease(ease::outBack)
            .then()
            .rotate(toolTilt, toolSeconds / 2)
            .ease(ease::inBack);
        co_await seconds(toolSeconds);

        showResult();
        co_await seconds(lookSeconds);
    }
}

void DemoClip::showResult() {
    tool->setActive(false);
    if (type == PowerUpType::Block2x) {
        BlockDummy& block = blockAt(target);
        block.Set(block.ValueExp + 1);
        block.bringToFront();
        block.tween().scale(doubledScale, resultSeconds).ease(ease::outQuad).pingPong();
        return;
    }

    // The hammer clears the target alone, the bomb one cell further in every direction.
    const int reach = type == PowerUpType::Bomb ? 1 : 0;
    flash->tween().scale(static_cast<float>(1 + reach), resultSeconds / 2).ease(ease::outCubic).pingPong();
    for (const Cell cell : boardSize) {
        // Leaves out the columns beside the cleared area and the rows below it, because nothing
        // moves there.
        if (std::abs(cell.col - target.col) > reach || cell.row < target.row - reach)
            continue;
        if (cell.row <= target.row + reach)
            blockAt(cell).tween().scale(0, resultSeconds).ease(ease::inQuad);
        else
            blockAt(cell)
                .tween()
                .delay(2 * resultSeconds)
                .move(centreOf({cell.row - 2 * reach - 1, cell.col}), resultSeconds)
                .ease(ease::inQuad);
    }
}

// Valid only between a rewind and the next stop, for a cell on the board.
BlockDummy& DemoClip::blockAt(Cell cell) const {
    return *blocks[boardSize.indexOf(cell)];
}

} // namespace zentiq
