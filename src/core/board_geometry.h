#pragma once

#include "app/common.h"
#include "core/cell.h"
#include "engine/base/geometry.h"

#include <optional>

namespace zentiq {

/// Where the cells lie, in the units of the blocks container, whose origin is the middle of the board.
class BoardGeometry {
public:
    /// The room that the game scene leaves for the cells.
    static constexpr Vec2 containerSize{935, 1490};

    /// Makes the blocks as large as the container allows, in whole units.
    explicit BoardGeometry(BoardSize size, Vec2 container = containerSize);

    /// Whether a game can be started, and its blocks read, on a board of that size.
    static bool canShow(BoardSize size);

    BoardSize size() const { return size_; }
    float blockSize() const { return blockSize_; }
    float distanceBwBlocks() const;

    Vec2 centreOf(Cell cell) const;
    /// The cells with half a gap all round.
    Vec2 cellsSize() const;
    /// The cells with a whole gap all round.
    Vec2 boardImageSize() const;
    /// Whether the middle of a dragged block may go there: among the tiles, or above or below them while one is within
    /// `reach`. Any further out it could be neither moved along the edge nor dropped.
    bool isOnBoard(Vec2 point, float reach) const;

    Cell nearestCell(Vec2 point) const;
    /// The nearest tile, if it is within `reach` of the point.
    std::optional<Cell> getNearestBoardTile(Vec2 point, float reach) const;

private:
    float gap() const { return distanceBwBlocks() - blockSize_; }

    BoardSize size_;
    float blockSize_;
};

/// The scale of the board and the bars around it, for a display `aspect` times as high as it is wide.
float screenScale(float aspect);

} // namespace zentiq
