/*
 * Keeps a flat array of pointers to blocks, with row 0 at the bottom, and answers questions about
 * the layout. All placing goes through put, which also writes the cell into the block, and all
 * clearing goes through remove, which finds the slot by that recorded cell. The compound moves are
 * built from these two, so their order of steps matters. The grid does not own the blocks.
 */
#include "core/block_grid.h"

#include "game_screen/blocks/block.h"

#include <algorithm>
#include <stdexcept>

namespace zentiq {

Cell cellOf(const Block& block) {
    return {block.row, block.col};
}

int BlockGrid::expAt(Cell cell) const {
    const Block* block = at(cell);
    return block ? block->ValueExp : 0;
}

int BlockGrid::freeCellCount() const {
    return static_cast<int>(std::ranges::count(cells, nullptr));
}

std::vector<Block*> BlockGrid::blocks() const {
    std::vector<Block*> present = cells;
    std::erase(present, nullptr);
    return present;
}

std::vector<int> BlockGrid::exponents() const {
    std::vector<int> list;
    for (const Cell cell : size_)
        list.push_back(expAt(cell));
    return list;
}

void BlockGrid::put(Block& block, Cell cell) {
    // Also true for a cell off the board, since isFree is false there.
    if (!isFree(cell))
        throw std::logic_error(fmt::format("Cell [{}, {}] is not free", cell.row, cell.col));
    cells[size_.indexOf(cell)] = &block;
    block.UpdateRowCol(cell.row, cell.col);
}

void BlockGrid::remove(const Block& block) {
    // A block in the player's hand may record a cell that holds another block; this test keeps
    // that one in place.
    if (holds(block))
        cells[size_.indexOf(cellOf(block))] = nullptr;
}

void BlockGrid::move(Block& block, Cell to) {
    // Clearing first makes a move to the block's own cell legal, which closeHoles relies on.
    remove(block);
    put(block, to);
}

void BlockGrid::exchange(Block& first, Block& second) {
    // Both cells are read up front because put changes the recorded ones.
    const Cell firstCell = cellOf(first);
    const Cell secondCell = cellOf(second);
    remove(first);
    move(second, firstCell);
    // The first block still records its old cell, now taken by the second. The remove inside move
    // therefore does nothing, and the put finds the second block's old cell free.
    move(first, secondCell);
}

void BlockGrid::pushUnder(Block& block, int col) {
    // Works from the top down so that each target is free: with rows 0 to 2 filled, 2 goes to 3, 1
    // to 2 and 0 to 1. A full column makes value() throw.
    for (Cell cell{getFirstFreeRowInColumn(col).value(), col}; cell.row > 0; cell = cell.below())
        move(*at(cell.below()), cell);
    put(block, {0, col});
}

std::vector<Block*> BlockGrid::closeHoles(int col) {
    std::vector<Block*> fallen;
    Cell target{0, col};
    bool aboveHole = false;
    // With A in row 0, a gap in row 1, and B and C in rows 2 and 3, A stays, B goes to 1, C goes
    // to 2, and only B is returned.
    for (int row = 0; row < size_.rows; ++row) {
        Block* block = at({row, col});
        if (block) {
            move(*block, target);
            target = target.above();
            if (aboveHole)
                fallen.push_back(block);
        }
        // Uses the pointer read before the move, since the cell itself may be empty by now.
        aboveHole = !block;
    }
    return fallen;
}

std::optional<int> BlockGrid::getFirstFreeRowInColumn(int col) const {
    for (int row = 0; row < size_.rows; ++row)
        if (isFree({row, col}))
            return row;
    return std::nullopt;
}

std::optional<int> BlockGrid::getClosestFreeColInRow(Cell from, bool rightwards) const {
    for (Cell cell = from; size_.contains(cell); cell = rightwards ? cell.right() : cell.left())
        if (isFree(cell))
            return cell.col;
    return std::nullopt;
}

Cell BlockGrid::restingCellNear(Cell wanted) const {
    // In row 0 the cell below is off the board and so not free, which makes the floor count as
    // support.
    if (isFree(wanted) && !isFree(wanted.below()))
        return wanted;
    // From column 2 the order is 2, 1, 3, 0, 4: left wins a tie. Columns off the board have no
    // free row and are passed over.
    for (int offset = 0; offset < size_.cols; ++offset)
        for (const int col : {wanted.col - offset, wanted.col + offset})
            if (const auto row = getFirstFreeRowInColumn(col))
                return {*row, col};
    throw std::logic_error("The board has no free cell");
}

bool BlockGrid::hasHole(int col) const {
    for (int row = 1; row < size_.rows; ++row)
        if (at({row, col}) && !at({row - 1, col}))
            return true;
    return false;
}

bool BlockGrid::hasAnyHole() const {
    for (int col = 0; col < size_.cols; ++col)
        if (hasHole(col))
            return true;
    return false;
}

bool BlockGrid::isOneSideEmpty(Cell cell) const {
    return std::ranges::any_of(cell.neighbours(), [this](Cell side) { return isFree(side); });
}

bool BlockGrid::isBlockSidesEmptyAndTopRowFilled(Cell cell) const {
    return size_.contains(cell.above()) && (isFree(cell.left()) || isFree(cell.right()));
}

int BlockGrid::getNeighborsBlocksExpCount(Cell cell, int exp) const {
    return static_cast<int>(std::ranges::count_if(cell.neighbours(), [&](Cell side) { return expAt(side) == exp; }));
}

bool BlockGrid::checkNeighbourBlocksExp(Cell cell) const {
    // The test for a block comes first, because an empty cell's 0 would match empty and off-board
    // neighbours.
    return at(cell) && getNeighborsBlocksExpCount(cell, expAt(cell)) > 0;
}

bool BlockGrid::isAnyMovePossible() const {
    for (const Cell cell : size_)
        if (isFree(cell) || checkNeighbourBlocksExp(cell))
            return true;
    return false;
}

bool BlockGrid::isAnySameExpOnBoard() const {
    std::vector<int> list = exponents();
    // Otherwise two empty cells would count as a pair. Sorting then puts equal exponents side by
    // side.
    std::erase(list, 0);
    std::ranges::sort(list);
    return std::ranges::adjacent_find(list) != list.end();
}

} // namespace zentiq
