/*
 * Compares two draw lists triangle by triangle, and answers questions about the part of a list
 * that comes before a cut. `sharedStart` finds the first place where two lists part; its result is
 * what `sharedUpTo` and `differsWithin` take, so it has to be worked out first. The lists are only
 * read. A batch does not store its length: it ends where the next one begins, so batches must lie
 * in the order of their first index and first vertex.
 */
#include "engine/draw/shared_start.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zentiq::engine {
namespace {

bool drawnAlike(const Batch& a, const Batch& b) {
    return a.texture == b.texture && a.clip == b.clip;
}

// `index` counts from the batch's first index, and the number found there counts from the batch's
// first vertex. With `firstIndex` 30 and `firstVertex` 100, index 2 reads `indices[32]`; a 3 there
// means vertex 103.
const Vertex& corner(const DrawList& list, size_t batch, int index) {
    const Batch& each = list.batches[batch];
    return list
        .vertices[static_cast<size_t>(each.firstVertex + list.indices[static_cast<size_t>(each.firstIndex + index)])];
}

// Compares the vertices that the indices lead to, not the index numbers, so two lists that number
// the same vertices differently still match. The same corners in another order do not.
bool sameTriangle(const DrawList& a, const DrawList& b, size_t batch, int first) {
    for (int k = first; k < first + 3; ++k)
        if (corner(a, batch, k) != corner(b, batch, k))
            return false;
    return true;
}

// Half the cross product of two sides. Its sign depends on which way round the corners run, so it
// is dropped: (0,0), (4,0), (0,2) gives 8 / 2 = 4 either way.
float area(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

Rect boundsOf(Vec2 a, Vec2 b, Vec2 c) {
    return {{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})},
            {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})}};
}

/// Inclusive of edges, so that a picture one texel wide still counts.
bool touches(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

} // namespace

int indexCount(const DrawList& list, size_t batch) {
    const int end =
        batch + 1 < list.batches.size() ? list.batches[batch + 1].firstIndex : static_cast<int>(list.indices.size());
    return end - list.batches[batch].firstIndex;
}

int vertexCount(const DrawList& list, size_t batch) {
    const int end =
        batch + 1 < list.batches.size() ? list.batches[batch + 1].firstVertex : static_cast<int>(list.vertices.size());
    return end - list.batches[batch].firstVertex;
}

// A cut from `endOf` names no batch whose first index could be read, so it stands for the whole
// list.
int indicesBefore(const DrawList& list, Cut cut) {
    if (cut.batch >= list.batches.size())
        return static_cast<int>(list.indices.size());
    return list.batches[cut.batch].firstIndex + cut.index;
}

Cut endOf(const DrawList& list) {
    return {list.batches.size(), 0};
}

// The batch that holds the index is the one before the first that starts after it. With batches
// starting at 0, 30 and 90, index 30 gives {1, 0} and 95 gives {2, 5}. The list's full index count
// gives the end of the last batch, which is not equal to `endOf`.
Cut cutAt(const DrawList& list, int index) {
    const auto after = std::ranges::upper_bound(list.batches, index, {}, &Batch::firstIndex);
    if (after == list.batches.begin())
        return {};
    const auto batch = static_cast<size_t>(after - list.batches.begin() - 1);
    return {batch, index - list.batches[batch].firstIndex};
}

Cut sharedStart(const DrawList& a, const DrawList& b) {
    const size_t batches = std::min(a.batches.size(), b.batches.size());
    for (size_t batch = 0; batch < batches; ++batch) {
        if (!drawnAlike(a.batches[batch], b.batches[batch]))
            return {batch, 0};
        const int count = std::min(indexCount(a, batch), indexCount(b, batch));
        for (int index = 0; index + 3 <= count; index += 3)
            if (!sameTriangle(a, b, batch, index))
                return {batch, index};
        // One batch ran out first: with 30 indices against 36, the lists part at index 30 of this
        // batch.
        if (indexCount(a, batch) != indexCount(b, batch))
            return {batch, count};
    }
    return {batches, 0};
}

Cut sharedUpTo(const DrawList& start, Cut cut, Cut shared) {
    // Cuts are ordered by batch first and then by index, so {1, 30} comes before {2, 0} even where
    // both mean the same place.
    if (shared >= cut)
        return cut;
    // The end of one batch is the start of the next, and the list may have joined more to that batch.
    if (cut.index == 0 && cut.batch > 0 && shared == Cut{cut.batch - 1, indexCount(start, cut.batch - 1)})
        return shared;
    return {};
}

// An empty result has two meanings that the caller cannot tell apart: no triangle differs, or the
// lists are too unlike to be compared one to one.
std::optional<Rect> differsWithin(const DrawList& a, const DrawList& b, Cut from, Cut cut) {
    // A cut with index 0 may lie just past the last batch, but one with an index needs its batch
    // to exist in both lists.
    if (cut.batch > a.batches.size() || cut.batch > b.batches.size() ||
        (cut.index > 0 && (cut.batch == a.batches.size() || cut.batch == b.batches.size())))
        return std::nullopt;
    constexpr float far = std::numeric_limits<float>::max();
    // Starts inside out, so that the first corner taken replaces every side. If it is still inside
    // out at the end, no triangle differed.
    Rect box{{far, far}, {-far, -far}};
    const auto take = [&](const DrawList& list, size_t batch, int index) {
        for (int k = index; k < index + 3; ++k) {
            const Vec2 at = corner(list, batch, k).position;
            box = {{std::min(box.min.x, at.x), std::min(box.min.y, at.y)},
                   {std::max(box.max.x, at.x), std::max(box.max.y, at.y)}};
        }
    };
    for (size_t batch = from.batch; batch <= cut.batch && batch < a.batches.size(); ++batch) {
        if (batch == cut.batch && cut.index == 0)
            break;
        const int count = indexCount(a, batch);
        // The full lengths must match even in the batch that holds the cut, so triangles added to
        // it after the cut also give an empty result.
        if (!drawnAlike(a.batches[batch], b.batches[batch]) || count != indexCount(b, batch))
            return std::nullopt;
        const int end = batch < cut.batch ? count : cut.index;
        for (int index = batch == from.batch ? from.index : 0; index + 3 <= end; index += 3)
            if (!sameTriangle(a, b, batch, index)) {
                // A triangle that moved uncovers its old place and covers a new one, so the box
                // takes in both.
                take(a, batch, index);
                take(b, batch, index);
            }
    }
    if (box.min.x > box.max.x)
        return std::nullopt;
    return box;
}

// Reads only the batch of `from`, which must exist; a `to` in a later batch means this batch's
// end. From {1, 6} to {2, 0} goes through batch 1 from index 6 on. Triangles are judged by their
// bounding box, so some are kept that only come near the area.
void trianglesTouching(const DrawList& list, Cut from, Cut to, const Rect& area, std::vector<int>& indices) {
    indices.clear();
    const size_t batch = from.batch;
    const int end = to.batch > batch ? indexCount(list, batch) : to.index;
    const auto first = static_cast<ptrdiff_t>(list.batches[batch].firstIndex);
    for (int index = from.index; index + 3 <= end; index += 3) {
        const Vec2 a = corner(list, batch, index).position;
        const Vec2 b = corner(list, batch, index + 1).position;
        const Vec2 c = corner(list, batch, index + 2).position;
        if (touches(boundsOf(a, b, c), area))
            indices.insert(indices.end(), list.indices.begin() + first + index,
                           list.indices.begin() + first + index + 3);
    }
}

bool samples(const DrawList& list, Cut cut, TextureId texture, const Rect& uv) {
    for (size_t batch = 0; batch <= cut.batch && batch < list.batches.size(); ++batch) {
        if (list.batches[batch].texture != texture)
            continue;
        // Batches before the cut count whole, and the cut's own batch only up to its index.
        const int end = batch < cut.batch ? indexCount(list, batch) : cut.index;
        for (int index = 0; index + 3 <= end; index += 3) {
            const Vec2 a = corner(list, batch, index).uv;
            const Vec2 b = corner(list, batch, index + 1).uv;
            const Vec2 c = corner(list, batch, index + 2).uv;
            if (touches(boundsOf(a, b, c), uv))
                return true;
        }
    }
    return false;
}

float filledBefore(const DrawList& list, Cut cut) {
    float filled = 0;
    for (size_t batch = 0; batch <= cut.batch && batch < list.batches.size(); ++batch) {
        const int end = batch < cut.batch ? indexCount(list, batch) : cut.index;
        const Rect& clip = list.batches[batch].clip;
        for (int index = 0; index + 3 <= end; index += 3) {
            const Vec2 a = corner(list, batch, index).position;
            const Vec2 b = corner(list, batch, index + 1).position;
            const Vec2 c = corner(list, batch, index + 2).position;
            const Vec2 inside = boundsOf(a, b, c).intersection(clip).size();
            // The clipped bounding box caps the triangle's area. One with two sides of 100 has
            // area 5000, but counts 2000 if the clip leaves 100 by 20 of its box. Each side is
            // held at 0 or above, since two negative sides would multiply to a positive fill.
            filled += std::min(area(a, b, c), std::max(inside.x, 0.0f) * std::max(inside.y, 0.0f));
        }
    }
    return filled;
}

} // namespace zentiq::engine
