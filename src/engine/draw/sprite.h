#pragma once

#include <string_view>

namespace zentiq::engine {

/// Names a picture. It is only a name: the picture is read and rasterised when it is first drawn.
struct Sprite {
    enum class Kind { Svg, Icon, Emoji };

    /// For an SVG, its path under `assets/art` without the ending. Empty for no picture.
    std::string_view name;
    /// Above 0, the width of the border that keeps its size when the picture is stretched, in the SVG's units.
    float slice = 0;
    Kind kind = Kind::Svg;

    /// A white symbol of the icon font, by its name there ("settings", "arrow_back").
    static constexpr Sprite icon(std::string_view name) { return {name, 0, Kind::Icon}; }
    /// These two keep a copy of the text, so it may be put together at run time.
    static Sprite emoji(std::string_view characters);
    static Sprite named(std::string_view path);

    constexpr bool operator==(const Sprite&) const = default;
    constexpr explicit operator bool() const { return !name.empty(); }
};

} // namespace zentiq::engine
