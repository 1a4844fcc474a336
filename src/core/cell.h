#pragma once

#include <array>
#include <cstdlib>

namespace zentiq {

/// A place on the board. Row 0 is the bottom row and column 0 the left one.
struct Cell {
    int row = 0;
    int col = 0;

    constexpr bool operator==(const Cell&) const = default;

    constexpr Cell left() const { return {row, col - 1}; }
    constexpr Cell right() const { return {row, col + 1}; }
    constexpr Cell below() const { return {row - 1, col}; }
    constexpr Cell above() const { return {row + 1, col}; }
    /// Some of them may lie off the board.
    constexpr std::array<Cell, 4> neighbours() const { return {left(), right(), below(), above()}; }
};

inline bool isAdjacent(Cell a, Cell b) {
    return std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1;
}

/// The board's extent, and a range of its cells: row by row from the bottom, each row from the left.
struct BoardSize {
    struct Iterator {
        int index;
        int cols;

        constexpr Cell operator*() const { return {index / cols, index % cols}; }
        constexpr void operator++() { ++index; }
        constexpr bool operator==(const Iterator&) const = default;
    };

    int rows = 0;
    int cols = 0;

    constexpr bool operator==(const BoardSize&) const = default;

    constexpr int cellCount() const { return rows * cols; }
    constexpr int indexOf(Cell cell) const { return cell.row * cols + cell.col; }
    constexpr bool contains(Cell cell) const {
        return cell.row >= 0 && cell.row < rows && cell.col >= 0 && cell.col < cols;
    }

    constexpr Iterator begin() const { return {0, cols}; }
    constexpr Iterator end() const { return {cellCount(), cols}; }
};

} // namespace zentiq
