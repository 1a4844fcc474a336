#pragma once

#include "engine/text/markup.h"
#include "engine/text/text_style.h"

namespace zentiq::engine {

struct Glyph;

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    /// On the baseline, from the block's top left corner.
    Vec2 pen;
    float size = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vec2 size;
    /// How much the text had to shrink: 1 when it fitted.
    float scale = 1;
};

/// Breaks, shrinks and aligns `text` to fit `box`, either side of which may be infinite.
TextLayout layOutText(const StyledText& text, const TextStyle& style, Vec2 box);

} // namespace zentiq::engine
