#include "engine/draw/sprite_library.h"

#include "engine/base/assets.h"
#include "engine/base/faults.h"
#include "engine/draw/sdl.h"
#include "engine/text/fonts.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <exception>

namespace zentiq::engine {
namespace {

constexpr Vec2 iconSize{72, 72};
constexpr Vec2 emojiSize{136, 128};
constexpr float sizesPerOctave = 4;
/// Small pictures land between pixels, and stay crisp only when drawn from somewhat more than they cover.
constexpr float smallSide = 160;
constexpr float smallOversampling = 1.3f;
constexpr float longestSide = 2400;

/// 0 when the root element does not have it.
float optionalRootAttribute(std::string_view svg, const std::string& name) {
    const size_t at = svg.find(" " + name + "=\"", svg.find("<svg"));
    float value = 0;
    if (at != std::string_view::npos)
        std::from_chars(svg.data() + at + name.size() + 3, svg.data() + svg.size(), value);
    return std::max(value, 0.0f);
}

float rootAttribute(std::string_view svg, const std::string& name) {
    const float value = optionalRootAttribute(svg, name);
    if (value <= 0)
        throw std::runtime_error("An SVG has no " + name);
    return value;
}

SpriteSource load(Sprite sprite) {
    if (sprite.kind != Sprite::Kind::Svg)
        return {sprite.kind, std::string(sprite.name), sprite.kind == Sprite::Kind::Icon ? iconSize : emojiSize};
    std::string svg = assets::read("art/" + std::string(sprite.name) + ".svg");
    const Vec2 size{rootAttribute(svg, "width"), rootAttribute(svg, "height")};
    const float largestRaster = optionalRootAttribute(svg, "data-largest-raster");
    return {sprite.kind, std::move(svg), size, largestRaster};
}

int wholePixels(float length) {
    return std::max(static_cast<int>(std::lround(length)), 1);
}

/// Reads nothing but its own text, so that pictures can be rasterised side by side.
Bitmap rasteriseSvg(const SpriteSource& source, float density) {
    const Vec2 pixels = source.size * density;
    const sdl::Pointer<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(source.content.data(), static_cast<int>(source.content.size())));
    return stream ? sdl::toBitmap(
                        sdl::Surface(IMG_LoadSizedSVG_RW(stream.get(), wholePixels(pixels.x), wholePixels(pixels.y))))
                  : Bitmap{};
}

/// What `rasteriseSvg` gives: SDL_image keeps the picture's shape, scaling by the tighter side, and rounds up.
Vec2 rasterSize(const SpriteSource& source, float density) {
    const Vec2 pixels = source.size * density;
    const float scale = std::min(static_cast<float>(wholePixels(pixels.x)) / source.size.x,
                                 static_cast<float>(wholePixels(pixels.y)) / source.size.y);
    return {std::ceil(source.size.x * scale), std::ceil(source.size.y * scale)};
}

} // namespace

const SpriteSource& SpriteLibrary::source(Sprite sprite) {
    const auto [entry, isNew] = sources.try_emplace({sprite.kind, std::string(sprite.name)});
    SpriteSource& source = entry->second;
    if (isNew)
        guarded([&] { source = load(sprite); });
    return source;
}

const Region& SpriteLibrary::region(const SpriteSource& source, float density) {
    const float side = std::max(source.size.x, source.size.y);
    if (side * density < smallSide)
        density *= smallOversampling;
    const float largest = source.largestRaster > 0 ? std::min(source.largestRaster, longestSide) : longestSide;
    density = std::clamp(density, std::min(4.0f, largest) / side, largest / side);
    // The slack keeps a picture that is shown at just its own size from being rasterised a step larger.
    const float step = source.kind == Sprite::Kind::Emoji ? 0 : std::ceil(std::log2(density) * sizesPerOctave - 0.2f);
    const Atlas::Key key{&source, static_cast<int>(step)};
    if (const Region* known = atlas.find(key))
        return *known;
    const float rasterDensity = std::exp2(step / sizesPerOctave);
    if (!puttingAside || source.kind != Sprite::Kind::Svg || source.content.empty())
        return place(source, key, rasterise(source, rasterDensity));
    putAside.push_back({&source, key, rasterDensity});
    return atlas.reserve(key, rasterSize(source, rasterDensity), source.largestRaster > 0);
}

const Region& SpriteLibrary::place(const SpriteSource& source, const Atlas::Key& key, Bitmap picture) {
    return source.largestRaster > 0 ? atlas.insertAlone(key, std::move(picture))
                                    : atlas.insert(key, std::move(picture));
}

void SpriteLibrary::setPuttingAside(bool putAside) {
    puttingAside = putAside;
    fonts.setPuttingAside(putAside);
}

bool SpriteLibrary::rasterisePutAside() {
    // Taken at once, so that a failure leaves nothing behind to fail again in every frame after.
    const std::vector<Wanted> wanted = std::exchange(putAside, {});
    const std::vector<Fonts::PutAside> glyphs = fonts.takePutAside();
    if (wanted.empty() && glyphs.empty())
        return false;
    // The pictures first, since the largest of them sets the time.
    const size_t count = wanted.size() + glyphs.size();
    std::vector<Bitmap> pictures(count);
    std::vector<std::exception_ptr> failures(count);
    threads.forEach(count, [&](size_t i) {
        try {
            pictures[i] = i < wanted.size() ? rasteriseSvg(*wanted[i].source, wanted[i].density)
                                            : fonts.draw(glyphs[i - wanted.size()]);
        } catch (...) {
            failures[i] = std::current_exception();
        }
    });
    // A picture that failed stays clear, so that nothing that lay there before shows through.
    for (size_t i = 0; i < wanted.size(); ++i)
        atlas.fill(wanted[i].key, std::move(pictures[i]));
    for (size_t i = 0; i < glyphs.size(); ++i)
        fonts.fill(glyphs[i], std::move(pictures[wanted.size() + i]));
    // The frame reports it.
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
    return true;
}

Bitmap SpriteLibrary::rasterise(const SpriteSource& source, float density) {
    const Vec2 pixels = source.size * density;
    switch (source.kind) {
    case Sprite::Kind::Icon: return fonts.drawIcon(source.content, wholePixels(pixels.y));
    case Sprite::Kind::Emoji: return fonts.drawEmoji(source.content);
    case Sprite::Kind::Svg: break;
    }
    return rasteriseSvg(source, density);
}

} // namespace zentiq::engine
