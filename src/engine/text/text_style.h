#pragma once

#include "engine/base/color.h"

namespace zentiq::engine {

enum class Weight { Bold, Black };

struct TextStyle {
    /// The height of an em, in canvas units. A line is 1.25 em high.
    float size = 40;
    Color color;
    Weight weight = Weight::Bold;
    Align align = Align::Centre;
    /// In a box too narrow for it, text either breaks into lines or shrinks. In one too low it always shrinks.
    bool wrap = false;
    /// Both as a share of `size`, and both in `edgeColor`.
    float outline = 0;
    float dropShadow = 0;
    Color edgeColor = black.withAlpha(0.35f);

    constexpr TextStyle sized(float newSize) const { return with(&TextStyle::size, newSize); }
    constexpr TextStyle colored(Color newColor) const { return with(&TextStyle::color, newColor); }
    constexpr TextStyle aligned(Align newAlign) const { return with(&TextStyle::align, newAlign); }
    constexpr TextStyle wrapped(bool wraps = true) const { return with(&TextStyle::wrap, wraps); }
    constexpr TextStyle outlined(float share, Color edge) const {
        return with(&TextStyle::outline, share).with(&TextStyle::edgeColor, edge);
    }

private:
    template <class T>
    constexpr TextStyle with(T TextStyle::*field, T value) const {
        TextStyle copy = *this;
        copy.*field = value;
        return copy;
    }
};

} // namespace zentiq::engine
