/*
 * Builds the board's layers once, then sizes and fills them in `layOut`, which must run before a
 * block is taken because the geometry and the host are null until then. Blocks come from a pool
 * into one container, and the movement methods turn the cell recorded in a block into a position
 * there. The container sits in a window larger than the board, which clips its children only while
 * new blocks rise from below. Theme changes and held stars reach the blocks through `blocksInUse`.
 */
#include "core/board_view.h"

#include "app/event_bus.h"
#include "app/ui/themes/theme_manager.h"
#include "engine/scene/stage.h"
#include "engine/widgets/builders.h"
#include "game_screen/blocks/block.h"
#include "game_screen/blocks/block_anim_manager.h"
#include "game_screen/blocks/board_tile.h"
#include "game_screen/blocks/merge_anim.h"
#include "game_screen/blocks/preview_block.h"

namespace zentiq {
namespace {

constexpr float cornerRadius = 46;
constexpr PanelStyle boardStyle{.radius = cornerRadius};
constexpr PanelStyle borderStyle{.radius = cornerRadius, .border = 6, .hollow = true};
constexpr PanelStyle laneStyle{.radius = 28};
constexpr std::array tileColors{Color::bytes(36, 26, 60), Color::bytes(47, 35, 76)};

// Room for a dragged block and a crown beyond the board's edge.
constexpr float overhang = 200;
constexpr float newRowDepth = 300;
constexpr double newRowSeconds = 0.2;
constexpr float flyInRise = 600;
constexpr double flyInSeconds = 0.3;
constexpr float shudderScale = 1.3f;
constexpr double shudderSeconds = 0.8;

} // namespace

BoardView::BoardView() {
    // Later children are drawn in front: trails lie behind the blocks, effects before them. The
    // window is shifted up by `overhang` and the container back down by as much, so the
    // container's origin stays in the middle of the board.
    add(ui::panel(boardStyle).fill().as(boardImage), ui::panel(borderStyle).fill().as(boardBorder),
        ui::stack().fill().as(tileContainer), ui::make<AnimationController>().fill().as(trails),
        ui::stack().floating().at(0, overhang).as(blocksWindow).with(ui::stack().at(0, -overhang).as(container)),
        ui::stack().fill().as(effects).with(ui::make<PreviewBlock>(), ui::make<BlockAnimManager>().fill().as(bursts)),
        ui::stack().fill().catchesPointer().hidden().as(inputBlockingPanel));
    EventBusManager::subscribe(EvtType::ThemeChange, {this, &BoardView::ApplyTheme});
}

void BoardView::layOut(const BoardGeometry& cells, BlockHost& blockHost) {
    geometry = &cells;
    host = &blockHost;
    setSize(cells.boardImageSize());
    // The extra height all ends up above, because the window is shifted up by `overhang`. For an
    // image 1000 high it is 1400 high and reaches from -500 to 900, so its bottom edge is the
    // board's own.
    blocksWindow->setSize(cells.boardImageSize() + Vec2{overhang, overhang} * 2);
    container->setSize(cells.cellsSize());
    // Lanes go in before the tiles, which must cover them. Both calls append, so a second `layOut`
    // would add a second set.
    addLanes();
    setBoardTiles();
    ApplyTheme();
}

void BoardView::addLanes() {
    for (int col = 0; col < geometry->size().cols; ++col)
        tileContainer->add(ui::panel(laneStyle)
                               .size(geometry->distanceBwBlocks(), geometry->cellsSize().y)
                               .at(geometry->centreOf({0, col}).x, 0)
                               .hidden()
                               .as(lanes.emplace_back()));
}

void BoardView::setBoardTiles() {
    for (const Cell cell : geometry->size()) {
        auto& tile = tileContainer->make<BoardTile>();
        tile.setName(fmt::format("Tile_[{},{}]", cell.row, cell.col));
        tile.setSize({geometry->blockSize(), geometry->blockSize()});
        tile.init(0, cell.row, cell.col, 1);
        tile.setPosition(geometry->centreOf(cell));
        // Cells that share a side differ by one in row + col, so they get different colours: {0,0}
        // the first, {0,1} the second.
        tile.setColor(tileColors[(cell.row + cell.col) % 2]);
    }
}

void BoardView::ApplyTheme() {
    const Theme& theme = themes().CurrentTheme();
    boardImage->setColor(themes().getGameWallpaper() ? clearWhite : theme.gameBgColor);
    boardBorder->setColor(theme.boardBorderColor);
    for (Node* lane : lanes)
        lane->setColor(theme.laneBgColor);
    for (Block* block : blocksInUse())
        block->UpdateBlockUI(false);
}

void BoardView::takeBlocksBack() {
    // Reparenting keeps the place on screen, so scale and offset must be set again to suit the
    // window.
    container->reparent(*blocksWindow);
    container->setScale(1);
    container->setPosition({0, -overhang});
}

// A block from the pool may still carry the size, turn and state of its last use, so all are set
// again. `snapToCell` needs the cell that `Init` records and must follow it.
Block& BoardView::getBlockFromPool(Cell cell, int exp) {
    Block& block = blocksPool.take(*container, *host);
    block.setSize({geometry->blockSize(), geometry->blockSize()});
    block.setRotation(0);
    block.mouseEventEnable = true;
    block.Init(cell.row, cell.col, exp, true);
    block.holdStars(starsHeld);
    snapToCell(block);
    return block;
}

void BoardView::holdStars(bool held) {
    // Kept for the blocks that are taken from the pool while the stars are held.
    starsHeld = held;
    for (Block* block : blocksInUse())
        block->holdStars(held);
}

void BoardView::returnBlockToPool(Block& block) {
    block.DeInit();
    blocksPool.give(block);
}

// The list is a copy, so a caller may return blocks to the pool while going through it.
std::vector<Block*> BoardView::blocksInUse() const {
    std::vector<Block*> blocks;
    for (const auto& child : container->children())
        if (auto* block = dynamic_cast<Block*>(child.get()); block && block->active())
            blocks.push_back(block);
    return blocks;
}

void BoardView::snapToCell(Block& block) const {
    // A movement still running would carry the block away from its cell again.
    block.cancelTweens();
    block.setScale(1);
    block.setPosition(geometry->centreOf(cellOf(block)));
}

void BoardView::glideToCell(Block& block) const {
    block.StartMoving(geometry->centreOf(cellOf(block)), false);
}

void BoardView::dropToCell(Block& block) const {
    block.StartMoving(geometry->centreOf(cellOf(block)), true);
}

void BoardView::lift(Block& block) const {
    block.cancelTweens();
    block.setScale(1);
    block.bringToFront();
}

void BoardView::shudder(Block& block) const {
    snapToCell(block);
    block.bringToFront();
    block.shudder(shudderScale, shudderSeconds);
}

void BoardView::placeBelowBoard(Block& block) {
    // Sets the starting point only; the movement up has to be started separately.
    block.setPosition(geometry->centreOf(cellOf(block)) - Vec2{0, newRowDepth});
    hideWhatIsBelowFor(newRowSeconds);
}

void BoardView::flyIn(Block& block, double delay) {
    const Vec2 centre = geometry->centreOf(cellOf(block));
    // Half the display below the cell, less `flyInRise`: for a centre at -600 and a display 1920
    // high, -600 - 960 + 600 = -960. The x is already the column's.
    block.setY(centre.y - std::floor(stage().displaySize().y / 2) + flyInRise);
    block.moveAfter(delay, centre, flyInSeconds);
    hideWhatIsBelowFor(delay + flyInSeconds);
}

void BoardView::hideWhatIsBelowFor(double seconds) {
    blocksWindow->setClipsChildren(true);
    // Without this the timer of an earlier call would end the clipping too soon. The latest call
    // alone decides how long it lasts, so in a series the longest must come last.
    unclip.cancel();
    unclip = after(seconds, [this] { blocksWindow->setClipsChildren(false); });
}

void BoardView::showMerge(Block& survivor, const Block& absorbed) const {
    // It may have been falling, and the merge animation would stop it in mid-air.
    snapToCell(survivor);
    survivor.bringToFront();
    trails->runMergeAnimation(survivor, absorbed);
    bursts->sprite_runBlockDestroyAnim(survivor, absorbed);
}

void BoardView::refreshBoard(const BlockGrid& grid, Block* held) const {
    // Each call puts its block over those before it. A held block has left the grid, so the loop
    // does not reach it.
    for (Block* block : grid.blocks())
        block->bringToFront();
    if (held)
        held->bringToFront();
}

void BoardView::blockInputFor(double seconds) {
    inputBlockingPanel->setActive(true);
    after(seconds, [this] { inputBlockingPanel->setActive(false); });
}

} // namespace zentiq
