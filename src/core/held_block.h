#pragma once

#include "core/block_grid.h"
#include "core/board_geometry.h"

namespace zentiq {

/// The block in the player's hand, and how it finds its way among the others. It moves the view and keeps its
/// recorded cell, but changes nothing in the grid. Points are in the units of the blocks container.
class HeldBlock {
public:
    /// `boardScale` is the size of one such unit on the canvas: the reach of a block is fixed there.
    HeldBlock(Block& block, const BlockGrid& grid, const BoardGeometry& geometry, float boardScale);

    Block& block() const { return *view; }
    Cell home() const { return home_; }
    /// A block that was lifted with no free cell beside it stays where it is.
    bool blockMoveable() const { return moveable; }

    /// Goes straight to the pointer. The recorded cell follows one free cell at a time.
    void setSelectedBlockPos(Vec2 pointer);
    /// Follows a pointer that is off the board, along the block's column or else its row.
    void setSelectedBlockPosForRect(Vec2 pointer);
    /// Backs out of the block it ran into, and keeps as much of the movement as it can.
    void changesSelectedBlockPos_v4(const Block& obstacle);
    /// Makes the present position the one that the next slide falls back on.
    void rememberPosition();

    bool isOnBoard(Vec2 point) const { return geometry->isOnBoard(point, reach); }
    std::optional<Cell> getNearestBoardTile() const;
    /// The nearest of the blocks that this one touches, or null.
    Block* getNearestBlock() const;
    /// The neighbour that the pointer has been drawn towards, or null.
    Block* getBlockByDistanceForUnmoveableBlock(Vec2 pointer) const;
    bool canMergeWith(const Block& other) const;

    /// The blocks above the home cell have yet to fall, which they do once this one has moved on.
    bool isRowMovingPending;

private:
    Block* nearestBlockWithin(Vec2 point, float radius) const;
    bool touchesAnyBlock(Vec2 point) const;
    std::optional<Cell> freeTileAt(Vec2 point) const;
    void slideVertically(Vec2 to, Cell obstacle);
    void slideHorizontally(Vec2 to, Cell obstacle);
    void place(Cell cell, Vec2 position);

    Block* view;
    const BlockGrid* grid;
    const BoardGeometry* geometry;
    Cell home_;
    bool moveable;
    float reach;
    Vec2 lastPosition;
};

} // namespace zentiq
