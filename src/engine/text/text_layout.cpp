/*
 * Fits styled text into a box by breaking it into lines, choosing a scale and then placing the
 * glyphs. The typesetter looks up the glyphs once and measures in ems, so lines can be broken
 * again at another scale without new lookups. Only the final placement multiplies by the em's
 * size. Pens start at the block's top left with y up, so lines run towards negative y.
 */
#include "engine/text/text_layout.h"

#include "engine/draw/graphics.h"

namespace zentiq::engine {
namespace {

constexpr float lineHeight = 1.25f;
/// Puts the middle of capitals and figures on the middle of the line.
constexpr float baseline = lineHeight / 2 + 0.365f;
constexpr float shrinkStep = 0.94f;
// Ends the shrinking loop even for a box without height; the final fit may still go below it.
constexpr float smallestScale = 0.05f;

struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
};

/// Chinese breaks between any two characters, but never before punctuation.
bool mayBreakBetween(char32_t before, char32_t after) {
    const auto isIdeograph = [](char32_t code) { return code >= 0x3400 && code <= 0x9FFF; };
    return after != U' ' && (before == U' ' || isIdeograph(after));
}

/// All lengths here are in ems.
class Typesetter {
public:
    // Keeps a reference, so the text must outlive the typesetter. `glyphs` has one entry for each
    // character, at the same index.
    Typesetter(const StyledText& text, Weight weight) : text(text) {
        Fonts& fonts = Graphics::instance().fonts;
        for (const StyledChar& each : text)
            glyphs.push_back(&fonts.glyph(each.code, weight));
    }

    std::vector<Line> breakLines(float maxWidth) const {
        std::vector<Line> lines;
        size_t begin = 0, lastBreak = 0, afterComma = 0;
        float width = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            // The newline itself belongs to neither line, and one at the very end leaves an empty
            // last line.
            if (text[i].code == U'\n') {
                lines.push_back(line(std::exchange(begin, i + 1), i));
                width = 0;
                continue;
            }
            if (i > begin && mayBreakBetween(text[i - 1].code, text[i].code))
                lastBreak = i;
            if (i > begin && text[i - 1].code == U',')
                afterComma = i;
            width += advance(i);
            // With advances of 1 and a limit of 4, "ab cd" overflows at 'd': the line ends before
            // 'c', its blank is trimmed, and the width restarts at 2 for "cd". Requiring `i >
            // begin` leaves at least one character on a line, however narrow the box.
            if (width > maxWidth && i > begin && text[i].code != U' ') {
                // A number longer than the line breaks between its groups of digits.
                const size_t forcedEnd = afterComma > begin ? afterComma : i;
                const size_t end = lastBreak > begin ? lastBreak : forcedEnd;
                lines.push_back(line(std::exchange(begin, end), end));
                width = line(begin, i + 1).width;
            }
        }
        // Even empty text yields one line, which `blockSize` relies on when it takes the maximum.
        lines.push_back(line(begin, text.size()));
        return lines;
    }

    void place(const Line& line, Vec2 pen, float em, std::vector<PlacedGlyph>& placed) const {
        for (size_t i = line.begin; i < line.end; ++i) {
            const StyledChar& each = text[i];
            const float inset = each.monospace > 0 ? (each.monospace - glyphs[i]->advance * each.scale) / 2 : 0;
            if (glyphs[i]->visible)
                placed.push_back({glyphs[i], (pen + Vec2{each.spaceBefore + inset, each.rise}) * em, each.scale * em});
            pen.x += advance(i);
        }
    }

private:
    float advance(size_t i) const {
        return text[i].spaceBefore + (text[i].monospace > 0 ? text[i].monospace : glyphs[i]->advance * text[i].scale);
    }

    /// Blanks at the end would push a centred line off its middle.
    Line line(size_t begin, size_t end) const {
        while (end > begin && text[end - 1].code == U' ')
            --end;
        float width = 0;
        for (size_t i = begin; i < end; ++i)
            width += advance(i);
        return {begin, end, width};
    }

    const StyledText& text;
    std::vector<const Glyph*> glyphs;
};

Vec2 blockSize(const std::vector<Line>& lines) {
    return {std::ranges::max(lines, {}, &Line::width).width, static_cast<float>(lines.size()) * lineHeight};
}

} // namespace

TextLayout layOutText(const StyledText& text, const TextStyle& style, Vec2 box) {
    const Typesetter typesetter(text, style.weight);
    const Vec2 room = box / style.size;
    float scale = 1;
    std::vector<Line> lines = typesetter.breakLines(style.wrap ? room.x : INFINITY);
    // Smaller text fits more ems on a line, so each step breaks the lines afresh. With room for
    // 1.5 ems of height, two lines need 2.5 and shrink nine times, to about 0.57, unless they join
    // into one sooner.
    while (style.wrap && lines.size() > 1 && blockSize(lines).y * scale > room.y && scale > smallestScale) {
        scale *= shrinkStep;
        lines = typesetter.breakLines(room.x / scale);
    }
    const Vec2 block = blockSize(lines);
    // Covers what breaking can't solve, such as a single line that is too tall or unwrapped text
    // that is too wide. An infinite side leaves the scale alone, and blank text has no width to
    // divide by.
    scale = std::min(scale, room.y / block.y);
    if (block.x > 0)
        scale = std::min(scale, room.x / block.x);

    const float em = style.size * scale;
    TextLayout layout{.size = block * em, .scale = scale};
    float y = -baseline;
    for (const Line& line : lines) {
        typesetter.place(line, {(block.x - line.width) * fractionOf(style.align).x, y}, em, layout.glyphs);
        y -= lineHeight;
    }
    return layout;
}

} // namespace zentiq::engine
