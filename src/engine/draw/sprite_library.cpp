#include "engine/draw/sprite_library.h"

#include "engine/base/assets.h"
#include "engine/base/faults.h"
#include "engine/draw/sdl.h"
#include "engine/text/fonts.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <thread>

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

/// A picture that is not rasterised yet.
const Region noPicture{};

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
    if (!puttingAside || source.kind != Sprite::Kind::Svg)
        return place(source, key, rasterise(source, rasterDensity));
    if (std::ranges::none_of(putAside, [&](const Wanted& wanted) { return wanted.key == key; }))
        putAside.push_back({&source, key, rasterDensity});
    return noPicture;
}

const Region& SpriteLibrary::place(const SpriteSource& source, const Atlas::Key& key, Bitmap picture) {
    return source.largestRaster > 0 ? atlas.insertAlone(key, std::move(picture))
                                    : atlas.insert(key, std::move(picture));
}

bool SpriteLibrary::rasterisePutAside() {
    if (putAside.empty())
        return false;
    std::vector<Bitmap> pictures(putAside.size());
    std::atomic<size_t> next = 0;
    const auto rasteriseNext = [&] {
        for (size_t i = next++; i < putAside.size(); i = next++)
            pictures[i] = rasteriseSvg(*putAside[i].source, putAside[i].density);
    };
    {
        const size_t threads = std::min<size_t>(putAside.size(), std::max(std::thread::hardware_concurrency(), 1u));
        std::vector<std::jthread> others;
        for (size_t i = 1; i < threads; ++i)
            others.emplace_back(rasteriseNext);
        rasteriseNext();
    }
    for (size_t i = 0; i < putAside.size(); ++i)
        place(*putAside[i].source, putAside[i].key, std::move(pictures[i]));
    putAside.clear();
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
