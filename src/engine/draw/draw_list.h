#pragma once

#include "engine/base/geometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zentiq::engine {

using TextureId = int;
/// Plain colours, with no picture.
inline constexpr TextureId untextured = 0;

/// What one more triangle costs the software renderer, as many pixels of plain colour cost it: thin ones around a
/// rounded shape cost more, small ones less. Fewer triangles over more pixels pay up to this.
inline constexpr float pixelsPerTriangle = 1000;

/// In the target's pixels, y down. The colour is premultiplied, so an alpha of 0 adds light.
struct Vertex {
    Vec2 position;
    std::array<uint8_t, 4> color{};
    Vec2 uv;

    bool operator==(const Vertex&) const = default;
};

/// A run of triangles that one call can draw.
struct Batch {
    TextureId texture = 0;
    Rect clip;
    int firstVertex = 0;
    int firstIndex = 0;

    bool operator==(const Batch&) const = default;
};

/// An opaque upright rectangle in the list: nothing drawn before it shows within `rect`, in the target's pixels.
struct Occluder {
    Rect rect;
    /// Where its triangles begin among all the list's indices.
    int firstIndex = 0;

    bool operator==(const Occluder&) const = default;
};

/// Everything one frame draws. Two equal lists draw the same picture, which is how still frames are skipped.
struct DrawList {
    std::vector<Vertex> vertices;
    /// Counted from their batch's first vertex.
    std::vector<int> indices;
    std::vector<Batch> batches;
    /// Large opaque rectangles that it draws, in order.
    std::vector<Occluder> occluders;

    bool operator==(const DrawList&) const = default;
    void clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
        occluders.clear();
    }
};

} // namespace zentiq::engine
