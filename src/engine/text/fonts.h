#pragma once

#include "engine/draw/atlas.h"
#include "engine/text/text_style.h"

#include <array>

namespace zentiq::engine {

enum class Face { Bold, Black, Fallback, Emoji, Icons };

struct Glyph {
    Face face = Face::Bold;
    char32_t code = 0;
    /// In ems.
    float advance = 0;
    bool visible = false;
};

/// The game's typefaces, each opened when it is first needed. Measures are in ems, so that text is laid out alike
/// in a window of any size.
class Fonts {
public:
    /// Throws when a font file is missing.
    explicit Fonts(Atlas& atlas);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    /// From the first face that has the character.
    const Glyph& glyph(char32_t code, Weight weight);
    /// The glyph in white at `pixels` to the em; with an `outline` in pixels, the stroke around it.
    const Region& region(const Glyph& glyph, int pixels, int outline);

    Bitmap drawIcon(const std::string& name, int pixels);
    Bitmap drawEmoji(const std::string& characters);

private:
    struct Typeface;

    Typeface& open(Face face);
    Glyph measure(char32_t code, Face preferred);

    Atlas& atlas;
    std::array<std::unique_ptr<Typeface>, 5> typefaces;
    std::unordered_map<uint32_t, Glyph> glyphs;
};

} // namespace zentiq::engine
