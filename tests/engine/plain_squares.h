#pragma once

#include "engine/draw/draw_list.h"

#include <array>
#include <cstdint>

namespace zentiq::engine {

/// Adds a plain square, in pixels from the top left, drawn inside `clip`, as painting would: a clip other than the
/// last one's starts a batch of its own.
inline void addSquare(DrawList& list, const Rect& rect, std::array<uint8_t, 4> color, const Rect& clip) {
    if (list.batches.empty() || list.batches.back().clip != clip)
        list.batches.push_back(
            {untextured, clip, static_cast<int>(list.vertices.size()), static_cast<int>(list.indices.size())});
    const int first = static_cast<int>(list.vertices.size()) - list.batches.back().firstVertex;
    for (const Vec2 corner : {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}})
        list.vertices.push_back({corner, color, {}});
    for (const int index : {0, 1, 2, 0, 2, 3})
        list.indices.push_back(first + index);
}

} // namespace zentiq::engine
