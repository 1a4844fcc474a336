/*
 * Describes colours as four floats that can be built from bytes, tinted and blended in constant
 * expressions; nothing clamps the results.
 */
#pragma once

#include "engine/base/geometry.h"

#include <cstdint>

namespace zentiq::engine {

/// Components from 0 to 1, with straight alpha.
struct Color {
    // The default is opaque white, which leaves another colour unchanged when multiplied.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
                static_cast<float>(a) / 255};
    }
    // 0xFF8000 gives red 1, green 128/255 and blue 0. Alpha is 1, and bits above the lowest 24 are
    // ignored.
    static constexpr Color hex(int rgb) { return bytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

    constexpr bool operator==(const Color&) const = default;
    // Alpha multiplies too, so two half-transparent colours give a quarter.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// `amount` of the way to black.
    constexpr Color darker(float amount) const { return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a}; }
    /// `amount` of the way to white.
    constexpr Color lighter(float amount) const { return {mix(r, 1, amount), mix(g, 1, amount), mix(b, 1, amount), a}; }
};

constexpr Color mix(Color from, Color to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
// Fading between this and `white` changes only alpha, so the colour does not darken on the way.
inline constexpr Color clearWhite{1, 1, 1, 0};

} // namespace zentiq::engine
