#pragma once

#include "engine/base/geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentiq::engine {

/// Pixels in memory: four bytes each, red first, straight alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    /// Reads a PNG or JPG file's bytes. Nothing for anything else, for a cut-off file or for an absurd size.
    static std::optional<Bitmap> decode(std::string_view bytes);
    std::string toPng() const;
    std::string toJpg(int quality = 75) const;

    /// A copy whose corners are cut round; a radius of half the side makes a disc.
    Bitmap rounded(float radius) const;

    bool empty() const { return pixels.empty(); }
    Vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

} // namespace zentiq::engine
