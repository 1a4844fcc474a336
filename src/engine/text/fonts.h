#pragma once

#include "engine/draw/atlas.h"
#include "engine/text/text_style.h"

#include <array>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace zentiq::engine {

enum class Face { Bold, Black, Fallback, Emoji, Icons };

struct Glyph {
    Face face = Face::Bold;
    char32_t code = 0;
    /// In ems.
    float advance = 0;
    bool visible = false;
    /// In ems from the pen, y up: what the glyph's shape covers, before any stroke round it.
    Rect ink;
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
    /// The glyph in white at `pixels` to the em; with an `outline` in pixels, the stroke around it. While glyphs
    /// are put aside, a new one gets room as large as its shape's bounds at once, and its pixels from `draw`.
    const Region& region(const Glyph& glyph, int pixels, int outline);

    struct PutAside {
        const Glyph* glyph = nullptr;
        Atlas::Key key;
        int pixels = 0;
        int outline = 0;
        /// In pixels from the pen, y up: the room kept for it.
        Rect room;
    };
    void setPuttingAside(bool putAside) { puttingAside = putAside; }
    std::vector<PutAside> takePutAside() { return std::exchange(putAside, {}); }
    /// The picture for the room kept. Several threads may draw at once, while nothing else asks of the fonts.
    Bitmap draw(const PutAside& wanted);
    void fill(const PutAside& wanted, Bitmap picture) { atlas.fill(wanted.key, std::move(picture)); }

    Bitmap drawIcon(const std::string& name, int pixels);
    Bitmap drawEmoji(const std::string& characters);

private:
    struct Typeface;
    /// Copies of a face, so that threads can draw glyphs with it at once: `draw` lends them out, and outside it
    /// the first is the main thread's. Each holds the face's tables, half a megabyte, so the main faces have two:
    /// a frame with many glyphs of one face draws them two at a time, beside its pictures.
    struct Copies {
        std::vector<std::unique_ptr<Typeface>> all;
        std::vector<Typeface*> idle;
    };
    class Borrowed;
    /// A line high, as the font library draws it, and where its top left lies from the pen.
    struct Line {
        Bitmap picture;
        Vec2 topLeft;
    };

    Typeface& open(Face face);
    std::unique_ptr<Typeface> openCopy(Face face);
    Glyph measure(char32_t code, Face preferred);
    Line drawLine(const Glyph& glyph, int pixels, int outline, Typeface& typeface);
    const Region& putAsideAt(const Glyph& glyph, const Atlas::Key& key, int pixels, int outline);

    Atlas& atlas;
    std::array<Copies, 5> faces;
    std::mutex lending;
    std::condition_variable givenBack;
    std::unordered_map<uint32_t, Glyph> glyphs;
    bool puttingAside = false;
    std::vector<PutAside> putAside;
};

} // namespace zentiq::engine
