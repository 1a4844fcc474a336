#include "core/held_block.h"

#include "game_screen/blocks/block.h"

#include <limits>

namespace zentiq {
namespace {

constexpr float overlapCircleRadius = 0.1f * worldUnit;
// The block size at which sliding keeps exactly that distance from other blocks.
constexpr float refSize = 155;
// How near a neighbour's middle the pointer must come to merge a block that cannot move.
constexpr float pullDistance = 100;

} // namespace

HeldBlock::HeldBlock(Block& block, const BlockGrid& grid, const BoardGeometry& geometry, float boardScale)
    : isRowMovingPending(grid.isBlockSidesEmptyAndTopRowFilled(cellOf(block))), view(&block), grid(&grid),
      geometry(&geometry), home_(cellOf(block)), moveable(grid.isOneSideEmpty(home_)),
      reach(overlapCircleRadius / boardScale), lastPosition(block.position()) {}

void HeldBlock::setSelectedBlockPos(Vec2 pointer) {
    rememberPosition();
    const auto tile = freeTileAt(pointer);
    place(tile && isAdjacent(*tile, cellOf(*view)) ? *tile : cellOf(*view), pointer);
}

void HeldBlock::setSelectedBlockPosForRect(Vec2 pointer) {
    const auto tile = getNearestBoardTile();
    if (!tile)
        return;
    const Vec2 centre = geometry->centreOf(*tile);
    for (const Vec2 point : {Vec2{centre.x, pointer.y}, Vec2{pointer.x, centre.y}})
        if (isOnBoard(point))
            return view->setPosition(point);
}

void HeldBlock::changesSelectedBlockPos_v4(const Block& obstacle) {
    const Vec2 wanted = view->position();
    if (!touchesAnyBlock(wanted))
        return;

    if (const Vec2 upright{lastPosition.x, wanted.y}; !touchesAnyBlock(upright))
        slideVertically(upright, cellOf(obstacle));
    else if (const Vec2 level{wanted.x, lastPosition.y}; !touchesAnyBlock(level))
        slideHorizontally(level, cellOf(obstacle));
    else
        view->setPosition(lastPosition);
}

void HeldBlock::rememberPosition() {
    lastPosition = view->position();
}

std::optional<Cell> HeldBlock::getNearestBoardTile() const {
    return geometry->getNearestBoardTile(view->position(), reach);
}

Block* HeldBlock::getNearestBlock() const {
    return nearestBlockWithin(view->position(), reach);
}

Block* HeldBlock::getBlockByDistanceForUnmoveableBlock(Vec2 pointer) const {
    Block* nearest = nullptr;
    float best = pullDistance;
    const Cell own = cellOf(*view);
    for (const Cell side : own.neighbours()) {
        const Vec2 offset = pointer - geometry->centreOf(side);
        const float alongAxis = std::abs(side.row == own.row ? offset.x : offset.y);
        if (grid->at(side) && alongAxis < best) {
            nearest = grid->at(side);
            best = alongAxis;
        }
    }
    return nearest;
}

bool HeldBlock::canMergeWith(const Block& other) const {
    return other.ValueExp == view->ValueExp && isAdjacent(cellOf(other), cellOf(*view));
}

// Goes by where the views are, not by their cells: a falling block is in the way where the player sees it.
Block* HeldBlock::nearestBlockWithin(Vec2 point, float radius) const {
    Block* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Cell cell : grid->size()) {
        Block* other = grid->at(cell);
        if (!other)
            continue;
        const Rect square = Rect::around(other->position(), other->scale() * geometry->blockSize());
        if (distance(square.nearest(point), point) <= radius && distance(other->position(), point) <= best) {
            nearest = other;
            best = distance(other->position(), point);
        }
    }
    return nearest;
}

bool HeldBlock::touchesAnyBlock(Vec2 point) const {
    return nearestBlockWithin(point, geometry->blockSize() / refSize * reach) != nullptr;
}

std::optional<Cell> HeldBlock::freeTileAt(Vec2 point) const {
    const auto tile = geometry->getNearestBoardTile(point, reach);
    return tile && grid->isFree(*tile) ? tile : std::nullopt;
}

// Beside the obstacle, the block closes up to it; elsewhere it keeps to the middle of its column.
void HeldBlock::slideVertically(Vec2 to, Cell obstacle) {
    const auto tile = freeTileAt(to);
    if (!tile)
        return view->setPosition(to);

    const auto col = grid->getClosestFreeColInRow(obstacle, obstacle.col < tile->col);
    if (col && *col != tile->col && tile->row == obstacle.row)
        place({tile->row, *col}, geometry->centreOf({tile->row, *col}));
    else
        place(*tile, {geometry->centreOf(*tile).x, to.y});
}

// Over the obstacle's column, the block comes down onto it; elsewhere it keeps to the middle of its row.
void HeldBlock::slideHorizontally(Vec2 to, Cell obstacle) {
    const auto tile = freeTileAt(to);
    if (!tile)
        return view->setPosition(to);

    const auto row = grid->getFirstFreeRowInColumn(obstacle.col);
    if (row && *row != tile->row && tile->col == obstacle.col)
        place({*row, tile->col}, geometry->centreOf({*row, tile->col}));
    else
        place(*tile, {to.x, geometry->centreOf(*tile).y});
}

void HeldBlock::place(Cell cell, Vec2 position) {
    if (cell != cellOf(*view))
        view->UpdateRowCol(cell.row, cell.col);
    view->setPosition(position);
}

} // namespace zentiq
