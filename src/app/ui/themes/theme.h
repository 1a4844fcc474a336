#pragma once

#include "engine/base/color.h"

#include <string>
#include <vector>

namespace zentiq {

/// How the block of one exponent looks. The ids index `ThemeManager::blockSprites`.
struct BlockTheme {
    static constexpr int noOverlay = -1;

    int bgSpriteId = 0;
    int overlay1SpriteId = noOverlay;
    int overlay2SpriteId = noOverlay;
    engine::Color bgColor;
    engine::Color overlay1Color{0, 0, 0, 0};
    engine::Color overlay2Color{0, 0, 0, 0};
    engine::Color textColor;

    bool operator==(const BlockTheme&) const = default;
};

struct Theme {
    int themeId = 0;
    std::string themeName;
    engine::Color gameBgColor;
    engine::Color dialogBgColor;
    engine::Color boardColor;
    engine::Color boardBorderColor;
    engine::Color laneBgColor;
    float laneHighlightAlpha = 0;
    engine::Color buttonBgColor;
    engine::Color outlineColor;
    engine::Color textColor;
    /// Entry e - 1 is for exponent e.
    std::vector<BlockTheme> blockThemes;
};

struct ColorThemes {
    std::vector<Theme> themes;
};

} // namespace zentiq
