/*
 * Finds the largest block size at which a board fits its container, and converts between cells and
 * points. The block size fixes the spacing, and all other measures follow from that. Points are
 * relative to the centre of the board.
 */
#include "core/board_geometry.h"

namespace zentiq {
namespace {

constexpr float largestBlock = 220;
constexpr float smallestLegibleBlock = 48;
constexpr float spacingFactor = 1.2f;
constexpr BoardSize smallestBoard{.rows = 3, .cols = 2};

constexpr float canvasAspect = 1.7777778f;
constexpr float tallAspect = 1.8f;
constexpr float tallScaleBonus = 0.05f;
constexpr float ordinaryScale = 0.9f;

float shrinkToFit(float blockSize, int count, float room) {
    // For 5 blocks in a room of 1000, 220 would need 1320, so the size drops to 166, which needs
    // 996. It does not go below 1.
    while (blockSize > 1 && blockSize * spacingFactor * static_cast<float>(count) > room)
        --blockSize;
    return blockSize;
}

int nearestIndex(float offset, float spacing, int count) {
    // With a spacing of 100, an offset of 250 gives index 2. Exactly 100 still belongs to index 0,
    // and offsets beyond either end go to the outermost cell.
    return static_cast<int>(std::clamp(std::ceil(offset / spacing) - 1, 0.0f, static_cast<float>(count - 1)));
}

} // namespace

BoardGeometry::BoardGeometry(BoardSize size, Vec2 container)
    : size_(size), blockSize_(shrinkToFit(shrinkToFit(largestBlock, size.rows, container.y), size.cols, container.x)) {}

bool BoardGeometry::canShow(BoardSize size) {
    return size.rows >= smallestBoard.rows && size.cols >= smallestBoard.cols &&
           BoardGeometry(size).blockSize() >= smallestLegibleBlock;
}

float BoardGeometry::distanceBwBlocks() const {
    return blockSize_ * spacingFactor;
}

Vec2 BoardGeometry::centreOf(Cell cell) const {
    // With 5 columns at a spacing of 120, column 0 lies at 60 - 300 = -240 and column 2 at 0.
    const Vec2 steps{static_cast<float>(cell.col) + 0.5f, static_cast<float>(cell.row) + 0.5f};
    return steps * distanceBwBlocks() - cellsSize() / 2;
}

Vec2 BoardGeometry::cellsSize() const {
    return Vec2{static_cast<float>(size_.cols), static_cast<float>(size_.rows)} * distanceBwBlocks();
}

Vec2 BoardGeometry::boardImageSize() const {
    return cellsSize() + Vec2{gap(), gap()};
}

bool BoardGeometry::isOnBoard(Vec2 point, float reach) const {
    const Rect tiles = Rect::around({}, cellsSize() - Vec2{gap(), gap()});
    // As wide as the tiles but one gap taller at top and bottom; in those strips a point counts
    // only within reach of a tile.
    const Rect border = Rect::around({}, cellsSize() + Vec2{-gap(), gap()});
    return tiles.contains(point) || (border.contains(point) && getNearestBoardTile(point, reach));
}

Cell BoardGeometry::nearestCell(Vec2 point) const {
    const Vec2 offset = point + cellsSize() / 2;
    return {nearestIndex(offset.y, distanceBwBlocks(), size_.rows),
            nearestIndex(offset.x, distanceBwBlocks(), size_.cols)};
}

std::optional<Cell> BoardGeometry::getNearestBoardTile(Vec2 point, float reach) const {
    const Cell cell = nearestCell(point);
    const Rect tile = Rect::around(centreOf(cell), {blockSize_, blockSize_});
    // The distance is 0 inside the tile, so a reach of 0 accepts points on the tile alone.
    return distance(tile.nearest(point), point) <= reach ? std::optional(cell) : std::nullopt;
}

float screenScale(float aspect) {
    // An aspect of 2 gives about 0.889 + 0.05 = 0.939; below 1.8 the scale is constant.
    return aspect >= tallAspect ? canvasAspect / aspect + tallScaleBonus : ordinaryScale;
}

} // namespace zentiq
