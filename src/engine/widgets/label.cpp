/*
 * Keeps a source text, turns it into styled characters, lays them out on demand and paints the
 * glyphs as shadow, outline and fill. Changes of text or style pass through restyle, which drops
 * the cached layout, and shaped rebuilds it when the box differs from the one it was made for.
 * Measuring, textRect and paint all read that cache, so they agree.
 */
#include "engine/widgets/label.h"

#include "engine/draw/graphics.h"
#include "engine/draw/painter.h"

namespace zentiq::engine {
namespace {

constexpr float unbounded = std::numeric_limits<float>::infinity();
/// Small glyphs land between pixels, and stay crisp only when drawn from more than they cover.
constexpr float smallPixels = 48;
constexpr float smallOversampling = 1.45f;
constexpr float largestPixels = 320;
constexpr float sizesPerOctave = 4;

/// Few sizes, so that labels share their glyphs.
int rasterSize(float pixels) {
    if (pixels < smallPixels)
        pixels *= smallOversampling;
    // Rounds up to a quarter of an octave: 30 pixels become 43.5, then step 22, which gives 45.
    // Anything from 320 up gives 362, because the cap comes before the rounding.
    const float step = std::ceil(std::log2(std::clamp(pixels, 8.0f, largestPixels)) * sizesPerOctave);
    return static_cast<int>(std::exp2(step / sizesPerOctave));
}

void paintGlyphs(Painter& painter, const TextLayout& text, Vec2 corner, Color color, float outline, bool isEdge) {
    Fonts& fonts = Graphics::instance().fonts;
    const float density = painter.density();
    float lastSize = 0;
    int pixels = 0;
    for (const PlacedGlyph& placed : text.glyphs) {
        // Emoji keep their own colours, so they get no shadow or outline and take only the alpha
        // of the text.
        const bool isEmoji = placed.glyph->face == Face::Emoji;
        if (isEmoji && isEdge)
            continue;
        if (std::exchange(lastSize, placed.size) != placed.size || pixels == 0)
            pixels = rasterSize(placed.size * density);
        const Region& region =
            fonts.region(*placed.glyph, pixels, static_cast<int>(std::ceil(outline * static_cast<float>(pixels))));
        if (region.pixels.x <= 0)
            continue;
        // Layout units per raster pixel: size 24 drawn from 45 pixels gives 0.53. An emoji is
        // scaled so that its region spans its advance.
        const float unit =
            isEmoji ? placed.size * placed.glyph->advance / region.pixels.x : placed.size / static_cast<float>(pixels);
        const Vec2 topLeft = corner + placed.pen + region.bearing * unit;
        const Vec2 size = region.pixels * unit;
        painter.image(region, {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}},
                      isEmoji ? white.withAlpha(color.a) : color);
    }
}

} // namespace

Label::Label(std::string_view text, const TextStyle& style) : source(text) {
    setStyle(style);
}

void Label::setText(std::string_view text) {
    setContent(text, false);
}

void Label::setMarkup(std::string_view markup) {
    setContent(markup, true);
}

void Label::setContent(std::string_view newSource, bool asMarkup) {
    if (source == newSource && isMarkup == asMarkup)
        return;
    source = newSource;
    isMarkup = asMarkup;
    restyle();
}

void Label::setStyle(const TextStyle& style) {
    style_ = style;
    // Replaces any colour set on the node, which is why setAlign passes the current one along.
    setColor(style.color);
    restyle();
}

void Label::restyle() {
    characters = isMarkup ? parseMarkup(source, style_.size) : plainText(source);
    text_ = withoutStyle(characters);
    // Needed even when the box stays the same, since shaped compares nothing else.
    cachedBox.reset();
    if (layout().width == Sizing::Hug || layout().height == Sizing::Hug)
        invalidateLayout();
}

void Label::setMaxWidth(float width) {
    if (std::exchange(maxWidth, width) != width)
        invalidateLayout();
}

const TextLayout& Label::shaped() const {
    const Vec2 room = size() - layout().padding.total();
    // A hugging side ignores the current size, which itself follows from this result. The floor of
    // 1 covers padding larger than the box.
    const Vec2 box{layout().width == Sizing::Hug ? maxWidth : std::max(room.x, 1.0f),
                   layout().height == Sizing::Hug ? unbounded : std::max(room.y, 1.0f)};
    if (cachedBox != box) {
        cache = layOutText(characters, style_, box);
        cachedBox = box;
    }
    return cache;
}

float Label::naturalLength(int axis) const {
    // A line that had to shrink keeps its height, so that its neighbours stay where they are.
    const TextLayout& text = shaped();
    // Height 30 at scale 0.75 reports 40.
    return axis == 1 && text.scale > 0 ? text.size.y / text.scale : text.size[axis];
}

float Label::shownSize() const {
    return style_.size * shaped().scale;
}

Rect Label::textRect() const {
    const Rect box = localRect().inset(layout().padding);
    const Vec2 corner = box.min + (box.size() - shaped().size) * fractionOf(style_.align);
    return {corner, corner + shaped().size};
}

void Label::paint(Painter& painter) const {
    const Rect box = textRect();
    if (characters.empty() || !painter.isInView(box))
        return;
    const TextLayout& text = shaped();
    const Vec2 corner{box.min.x, box.max.y};
    const Color edge = style_.edgeColor.withAlpha(style_.edgeColor.a * color().a);
    // Edges go first so that the fill covers them, and the drop follows the shrunken size.
    if (style_.dropShadow > 0)
        paintGlyphs(painter, text, corner - Vec2{0, style_.dropShadow * shownSize()}, edge, style_.outline, true);
    if (style_.outline > 0)
        paintGlyphs(painter, text, corner, edge, style_.outline, true);
    paintGlyphs(painter, text, corner, color(), 0, false);
}

} // namespace zentiq::engine
