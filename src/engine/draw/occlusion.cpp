#include "engine/draw/occlusion.h"

#include "engine/draw/shared_start.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zentiq::engine {
namespace {

/// Keeps pixel centres on a cover's edge, which the cover itself may leave to its neighbour, out of what it hides.
constexpr float edgeMargin = 0.01f;
constexpr uint8_t opaque = 255;

struct Cover {
    Rect area;
    /// Where its own triangles start: only those before them are hidden.
    Cut start;
};

using Corners = std::array<Vertex, 3>;

Corners cornersOf(const DrawList& list, size_t batch, int first) {
    const Batch& each = list.batches[batch];
    Corners corners;
    for (int k = 0; k < 3; ++k)
        corners[static_cast<size_t>(k)] = list.vertices[static_cast<size_t>(
            each.firstVertex + list.indices[static_cast<size_t>(each.firstIndex + first + k)])];
    return corners;
}

Rect boundsOf(const Corners& corners) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners)
        bounds = {{std::min(bounds.min.x, corner.position.x), std::min(bounds.min.y, corner.position.y)},
                  {std::max(bounds.max.x, corner.position.x), std::max(bounds.max.y, corner.position.y)}};
    return bounds;
}

bool isCorner(Vec2 point, const Rect& rect) {
    return (point.x == rect.min.x || point.x == rect.max.x) && (point.y == rect.min.y || point.y == rect.max.y);
}

/// The corner of the rectangle that a triangle on three of its corners leaves out; none if it is not one such.
std::optional<Vec2> cornerLeftOut(const Corners& triangle, const Rect& rect) {
    std::optional<Vec2> left;
    for (const Vec2 corner : {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}}) {
        if (std::ranges::any_of(triangle, [&](const Vertex& each) { return each.position == corner; }))
            continue;
        if (left)
            return std::nullopt;
        left = corner;
    }
    return left;
}

/// Two plain triangles in a row that make one opaque upright rectangle: halves on either side of one diagonal.
std::optional<Rect> rectangleOf(const Corners& first, const Corners& second) {
    const Rect bounds = boundsOf(first);
    if (bounds != boundsOf(second) || bounds.empty())
        return std::nullopt;
    for (const Corners* triangle : {&first, &second})
        for (const Vertex& corner : *triangle)
            if (corner.color[3] != opaque || !isCorner(corner.position, bounds))
                return std::nullopt;
    const auto a = cornerLeftOut(first, bounds);
    const auto b = cornerLeftOut(second, bounds);
    if (!a || !b || a->x == b->x || a->y == b->y)
        return std::nullopt;
    return bounds;
}

std::vector<Cover> coversIn(const DrawList& list, float smallestCover) {
    std::vector<Cover> covers;
    for (size_t batch = 0; batch < list.batches.size(); ++batch) {
        if (list.batches[batch].texture != untextured)
            continue;
        const int count = indexCount(list, batch);
        for (int index = 0; index + 6 <= count; index += 3) {
            const auto rect = rectangleOf(cornersOf(list, batch, index), cornersOf(list, batch, index + 3));
            if (!rect)
                continue;
            const Rect area = rect->intersection(list.batches[batch].clip).inset(Insets::all(edgeMargin));
            if (!area.empty() && area.size().x * area.size().y >= smallestCover)
                covers.push_back({area, {batch, index}});
        }
    }
    return covers;
}

bool contains(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

bool hidden(const std::vector<Cover>& covers, Cut at, const Rect& bounds) {
    return std::ranges::any_of(covers,
                               [&](const Cover& cover) { return at < cover.start && contains(cover.area, bounds); });
}

} // namespace

void dropHidden(DrawList& list, float smallestCover) {
    const std::vector<Cover> covers = coversIn(list, smallestCover);
    if (covers.empty())
        return;
    // Kept from frame to frame, as the lists themselves are, so that this allocates nothing once warm.
    thread_local DrawList kept;
    kept.clear();
    for (size_t batch = 0; batch < list.batches.size(); ++batch) {
        const Batch& each = list.batches[batch];
        const Batch start{each.texture, each.clip, static_cast<int>(kept.vertices.size()),
                          static_cast<int>(kept.indices.size())};
        for (int index = 0; index + 3 <= indexCount(list, batch); index += 3) {
            if (hidden(covers, {batch, index}, boundsOf(cornersOf(list, batch, index))))
                continue;
            const auto first = list.indices.begin() + each.firstIndex + index;
            kept.indices.insert(kept.indices.end(), first, first + 3);
        }
        if (static_cast<int>(kept.indices.size()) == start.firstIndex)
            continue;
        const auto vertices = list.vertices.begin() + each.firstVertex;
        kept.vertices.insert(kept.vertices.end(), vertices, vertices + vertexCount(list, batch));
        kept.batches.push_back(start);
    }
    std::swap(list, kept);
}

} // namespace zentiq::engine
