#include "engine/text/fonts.h"

#include "engine/base/faults.h"
#include "engine/base/utf8.h"
#include "engine/draw/sdl.h"

#include <SDL_ttf.h>

#include <filesystem>

namespace zentiq::engine {
namespace {

/// In the order of `Face`.
constexpr std::array<const char*, 5> fontFiles = {
    "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf",
    "/usr/share/fonts/opentype/mplus/Mplus2-Black.otf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};
constexpr int measuringPixels = 1000;
constexpr float emojiAdvance = 1.2f;
constexpr float emojiAscent = 0.92f;
constexpr SDL_Color drawnIn{255, 255, 255, 255};

/// The main face has only some of the simplified characters, and a word must not change its look halfway.
bool isChinese(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool hasNoWidth(char32_t code) {
    return code < U' ' || (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F);
}

/// Cuts the clear margin off, and adds what went from the left and the top to `cut`.
Bitmap trimmed(const Bitmap& bitmap, Vec2& cut) {
    int left = bitmap.width, right = 0, top = bitmap.height, bottom = 0;
    auto pixel = bitmap.pixels.begin();
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x, pixel += 4)
            if (pixel[3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
    if (right == 0)
        return {};
    Bitmap inked{right - left, bottom - top};
    for (ptrdiff_t y = top; y < bottom; ++y) {
        const auto row = bitmap.pixels.begin() + 4 * (y * bitmap.width + left);
        inked.pixels.insert(inked.pixels.end(), row, row + ptrdiff_t{4} * inked.width);
    }
    cut += {static_cast<float>(left), -static_cast<float>(top)};
    return inked;
}

/// The fallback face has one thin weight. Smearing it by a pixel or two, right and down, lets it stand beside the
/// heavy main face.
int thickening(int pixels) {
    return (pixels + 10) / 28;
}

void thicken(Bitmap& bitmap, int pixels) {
    const ptrdiff_t row = ptrdiff_t{4} * bitmap.width;
    for (int pass = 0; pass < pixels; ++pass)
        for (const ptrdiff_t step : {ptrdiff_t{4}, row})
            for (ptrdiff_t alpha = std::ssize(bitmap.pixels) - 1; alpha >= step; alpha -= 4)
                if (step == row || alpha % row > 3)
                    bitmap.pixels[alpha] = std::max(bitmap.pixels[alpha], bitmap.pixels[alpha - step]);
}

/// In pixels from the pen, y up. The shape's bounds come from the face at a large size; the stroke grows them on
/// every side, and a pixel more makes up for their rounding and for the blur of the glyph's edge.
Rect roomFor(const Glyph& glyph, int pixels, int outline) {
    const auto scale = static_cast<float>(pixels);
    const Rect ink{glyph.ink.min * scale, glyph.ink.max * scale};
    const float grown = static_cast<float>(outline + 1);
    const float thickened = glyph.face == Face::Fallback ? static_cast<float>(thickening(pixels)) : 0;
    return {{std::floor(ink.min.x) - grown, std::floor(ink.min.y) - grown - thickened},
            {std::ceil(ink.max.x) + grown + thickened, std::ceil(ink.max.y) + grown}};
}

/// The part of a picture whose top left lies at `topLeft` that falls in `room`, clear where it does not reach.
Bitmap cut(const Bitmap& picture, Vec2 topLeft, const Rect& room) {
    const int width = static_cast<int>(room.size().x);
    const int height = static_cast<int>(room.size().y);
    Bitmap inRoom{width, height, std::vector<uint8_t>(size_t{4} * width * height)};
    // The room's top left in the picture's pixels, y down.
    const int right = static_cast<int>(room.min.x - topLeft.x);
    const int down = static_cast<int>(topLeft.y - room.max.y);
    const int first = std::max(0, -right);
    const int last = std::min(width, picture.width - right);
    for (int y = std::max(0, -down); y < std::min(height, picture.height - down) && first < last; ++y)
        std::copy_n(picture.pixels.begin() + ptrdiff_t{4} * ((y + down) * picture.width + first + right),
                    ptrdiff_t{4} * (last - first), inRoom.pixels.begin() + ptrdiff_t{4} * (y * width + first));
    return inRoom;
}

} // namespace

struct Fonts::Typeface {
    sdl::Pointer<TTF_Font, TTF_CloseFont> font;
    int pixels = 0;
    int outline = 0;

    /// Each change empties the font's own cache, so none is made needlessly.
    TTF_Font* at(int wantedPixels, int wantedOutline = 0) {
        if (std::exchange(outline, wantedOutline) != wantedOutline)
            TTF_SetFontOutline(font.get(), outline);
        if (std::exchange(pixels, wantedPixels) != wantedPixels)
            TTF_SetFontSize(font.get(), pixels);
        return font.get();
    }
};

Fonts::Fonts(Atlas& atlas) : atlas(atlas) {
    for (const char* file : fontFiles)
        if (!std::filesystem::exists(file))
            throw std::runtime_error(std::string("Missing font ") + file);
    if (TTF_Init() != 0)
        sdl::fail("Cannot start the font library");
}

Fonts::~Fonts() {
    faces = {};
    TTF_Quit();
}

Fonts::Typeface& Fonts::open(Face face) {
    Copies& copies = faces[static_cast<size_t>(face)];
    if (copies.all.empty()) {
        copies.all.push_back(openCopy(face));
        // The main faces draw most glyphs. The fallback face's characters are fewer, and its tables larger; the
        // emoji and icon faces draw pictures, at once.
        if (face == Face::Bold || face == Face::Black)
            guarded([&] { copies.all.push_back(openCopy(face)); });
        for (const std::unique_ptr<Typeface>& copy : copies.all)
            copies.idle.push_back(copy.get());
    }
    return *copies.all.front();
}

std::unique_ptr<Fonts::Typeface> Fonts::openCopy(Face face) {
    TTF_Font* font = TTF_OpenFont(fontFiles[static_cast<size_t>(face)], measuringPixels);
    if (!font)
        sdl::fail("Cannot open a font");
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return std::make_unique<Typeface>(Typeface{{font, {}}, measuringPixels});
}

/// One of a face's copies, for as long as this lives.
class Fonts::Borrowed {
public:
    /// The face was opened when its glyph was measured, on the main thread.
    Borrowed(Fonts& fonts, Face face) : fonts(fonts), copies(fonts.faces[static_cast<size_t>(face)]) {
        std::unique_lock lock(fonts.lending);
        fonts.givenBack.wait(lock, [&] { return !copies.idle.empty(); });
        typeface = copies.idle.back();
        copies.idle.pop_back();
    }
    ~Borrowed() {
        {
            const std::lock_guard lock(fonts.lending);
            copies.idle.push_back(typeface);
        }
        fonts.givenBack.notify_all();
    }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;

    Typeface& operator*() const { return *typeface; }

private:
    Fonts& fonts;
    Copies& copies;
    Typeface* typeface = nullptr;
};

const Glyph& Fonts::glyph(char32_t code, Weight weight) {
    const uint32_t key = code << 1 | (weight == Weight::Black ? 1 : 0);
    if (const auto known = glyphs.find(key); known != glyphs.end())
        return known->second;
    return glyphs[key] = measure(code, weight == Weight::Black ? Face::Black : Face::Bold);
}

Glyph Fonts::measure(char32_t code, Face preferred) {
    if (hasNoWidth(code))
        return {};
    for (const Face face : {isChinese(code) ? Face::Fallback : preferred, Face::Fallback, Face::Emoji}) {
        Typeface& typeface = open(face);
        if (!TTF_GlyphIsProvided32(typeface.font.get(), code))
            continue;
        if (face == Face::Emoji)
            return {face, code, emojiAdvance, true};
        int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
        TTF_GlyphMetrics32(typeface.at(measuringPixels), code, &left, &right, &bottom, &top, &advance);
        const auto ems = [](int pixels) { return static_cast<float>(pixels) / measuringPixels; };
        return {face, code, ems(advance), code != U' ', {{ems(left), ems(bottom)}, {ems(right), ems(top)}}};
    }
    return measure(U'?', preferred);
}

const Region& Fonts::region(const Glyph& glyph, int pixels, int outline) {
    const bool isEmoji = glyph.face == Face::Emoji;
    const Atlas::Key key{&glyph, isEmoji ? 0 : pixels << 8 | outline};
    if (const Region* known = atlas.find(key))
        return *known;
    if (isEmoji) {
        Bitmap picture = drawEmoji(utf8::encode({&glyph.code, 1}));
        const Vec2 bearing{0, picture.size().x / emojiAdvance * emojiAscent};
        return atlas.insert(key, std::move(picture), bearing);
    }

    if (puttingAside && !glyph.ink.empty())
        return putAsideAt(glyph, key, pixels, outline);
    Line line = drawLine(glyph, pixels, outline, open(glyph.face));
    Bitmap picture = trimmed(line.picture, line.topLeft);
    return atlas.insert(key, std::move(picture), line.topLeft);
}

const Region& Fonts::putAsideAt(const Glyph& glyph, const Atlas::Key& key, int pixels, int outline) {
    const Rect room = roomFor(glyph, pixels, outline);
    putAside.push_back({&glyph, key, pixels, outline, room});
    return atlas.reserve(key, room.size(), false, {room.min.x, room.max.y});
}

Bitmap Fonts::draw(const PutAside& wanted) {
    const Borrowed typeface(*this, wanted.glyph->face);
    const Line line = drawLine(*wanted.glyph, wanted.pixels, wanted.outline, *typeface);
    return cut(line.picture, line.topLeft, wanted.room);
}

Fonts::Line Fonts::drawLine(const Glyph& glyph, int pixels, int outline, Typeface& typeface) {
    TTF_Font* font = typeface.at(pixels, outline);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, glyph.code, &left, nullptr, nullptr, &top, nullptr);
    Bitmap picture = sdl::toBitmap(sdl::Surface(TTF_RenderGlyph32_Blended(font, glyph.code, drawnIn)));
    // The picture is a whole line high, grown where the glyph sticks out and by the outline on every side.
    const Vec2 topLeft{static_cast<float>(std::min(left, 0) - outline),
                       static_cast<float>(std::max(TTF_FontAscent(font) - outline, top - 2 * outline))};
    if (glyph.face == Face::Fallback)
        thicken(picture, thickening(pixels));
    return {std::move(picture), topLeft};
}

Bitmap Fonts::drawIcon(const std::string& name, int pixels) {
    // The icon font spells each symbol as a ligature of its name.
    return sdl::toBitmap(sdl::Surface(TTF_RenderUTF8_Blended(open(Face::Icons).at(pixels), name.c_str(), drawnIn)));
}

Bitmap Fonts::drawEmoji(const std::string& characters) {
    return sdl::toBitmap(
        sdl::Surface(TTF_RenderUTF8_Blended(open(Face::Emoji).font.get(), characters.c_str(), drawnIn)));
}

} // namespace zentiq::engine
