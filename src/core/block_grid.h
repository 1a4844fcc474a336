#pragma once

#include "app/common.h"
#include "core/cell.h"

#include <optional>

namespace zentiq {

class Block;

/// The cell that a block believes it is in. In the grid that is always true; in the player's hand it trails the drag.
Cell cellOf(const Block& block);

/// Which block is where. It keeps each block's recorded cell in step, and moves no view on screen.
class BlockGrid {
public:
    explicit BlockGrid(BoardSize size) : size_(size), cells(size.cellCount()) {}

    BoardSize size() const { return size_; }
    /// Null for an empty cell and off the board.
    Block* at(Cell cell) const { return size_.contains(cell) ? cells[size_.indexOf(cell)] : nullptr; }
    /// 0 where there is no block.
    int expAt(Cell cell) const;
    bool isFree(Cell cell) const { return size_.contains(cell) && !at(cell); }
    bool holds(const Block& block) const { return at(cellOf(block)) == &block; }
    int freeCellCount() const;
    /// Row by row from the bottom, like `exponents`.
    std::vector<Block*> blocks() const;
    std::vector<int> exponents() const;

    /// Throws `std::logic_error` unless the cell is free: no block is ever overwritten.
    void put(Block& block, Cell cell);
    /// Does nothing for a block that is not in the grid. The block keeps its recorded cell.
    void remove(const Block& block);
    void move(Block& block, Cell to);
    void exchange(Block& first, Block& second);
    /// Lifts a column that has room and no hole by one row, and puts the block under it.
    void pushUnder(Block& block, int col);
    /// Packs a column from the bottom, and gives the lowest block of each stack that fell.
    std::vector<Block*> closeHoles(int col);

    std::optional<int> getFirstFreeRowInColumn(int col) const;
    /// The first free cell from `from` itself onwards, going right or left.
    std::optional<int> getClosestFreeColInRow(Cell from, bool rightwards) const;
    /// `wanted` if a block can rest there, or else the first free cell of its column or of the nearest one with room.
    Cell restingCellNear(Cell wanted) const;
    bool hasHole(int col) const;
    bool hasAnyHole() const;

    bool isOneSideEmpty(Cell cell) const;
    /// Whether a block can leave the cell sideways, from under any blocks above it.
    bool isBlockSidesEmptyAndTopRowFilled(Cell cell) const;
    int getNeighborsBlocksExpCount(Cell cell, int exp) const;
    bool checkNeighbourBlocksExp(Cell cell) const;
    bool isAnyMovePossible() const;
    bool isAnySameExpOnBoard() const;

private:
    BoardSize size_;
    std::vector<Block*> cells;
};

} // namespace zentiq
