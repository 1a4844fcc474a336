#include "engine/draw/renderer.h"

#include <fmt/core.h>

namespace zentiq::engine {
namespace {

constexpr float shareOfMonitor = 0.9f;
constexpr int smallestWindowSide = 200;
constexpr const char* phoneRenderer = "opengles2";
/// How much of the window a still start of the frame must fill, over all its layers, before it is cached, and how
/// much more than the cached start, its triangles counted as pixels too, before the cache is drawn again.
constexpr float layersWorthCaching = 1.5f;
constexpr float layersWorthRedrawing = 0.5f;
/// A start is cached once this many frames in a row have shared one worth it: a screen that only passes through, as
/// Home does as it opens, is spared the cache and the memory it takes.
constexpr int framesBeforeCaching = 30;
/// Up to how much of the window a change within the kept start may cover to be drawn into it, rather than have the
/// start drawn again in every frame until it is kept anew: a counter that ticks beneath a dialog, say.
constexpr float largestPatch = 1.0f / 16;
/// Up to how many indices a batch beneath an occluder is drawn around it rather than whole.
constexpr int mostIndicesDrawnInParts = 24;
/// The whole target, for a batch drawn within its own clip alone.
constexpr SDL_Rect everywhere[] = {{-(1 << 20), -(1 << 20), 1 << 21, 1 << 21}};

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Draw lists go to SDL as they are");

SDL_Window* createWindow(const std::optional<Renderer::WindowSpec>& spec) {
    if (!spec)
        return SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
    Vec2 size = spec->displaySize;
    if (SDL_Rect monitor; SDL_GetDisplayUsableBounds(0, &monitor) == 0)
        size = size * std::min({1.0f, shareOfMonitor * static_cast<float>(monitor.w) / size.x,
                                shareOfMonitor * static_cast<float>(monitor.h) / size.y});
    // Asking for OpenGL now saves the renderer from making the window a second time.
    constexpr Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    for (const Uint32 kind : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}})
        if (SDL_Window* window = SDL_CreateWindow(spec->title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                  static_cast<int>(size.x), static_cast<int>(size.y), flags | kind))
            return window;
    return nullptr;
}

/// For colours that come premultiplied. SDL's own software renderer lacks it, and gets somewhat darker edges.
const SDL_BlendMode premultiplied =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);

void blendPremultiplied(SDL_Texture* texture) {
    if (SDL_SetTextureBlendMode(texture, premultiplied) != 0)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

/// Untextured triangles are blended as the renderer's drawing colour is.
void blendPlainShapes(SDL_Renderer* device) {
    if (SDL_SetRenderDrawBlendMode(device, premultiplied) != 0)
        SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_BLEND);
}

/// Where an area of a texture lies in its coordinates, grown by the texel that linear filtering reads beyond it.
Rect texelsAsUv(const SDL_Rect& area, Vec2 size) {
    const auto corner = [&](int x, int y) {
        return Vec2{static_cast<float>(x) / size.x, static_cast<float>(y) / size.y};
    };
    return {corner(area.x - 1, area.y - 1), corner(area.x + area.w + 1, area.y + area.h + 1)};
}

/// The largest occluder that the list draws from `from` on: the whole pixels that it surely covers, and where it is
/// drawn.
struct Hidden {
    SDL_Rect pixels{};
    Cut at;
};

Hidden hiddenFrom(const DrawList& list, Cut from) {
    Hidden hidden{.at = from};
    for (const Occluder& occluder : list.occluders) {
        const Cut at = cutAt(list, occluder.firstIndex);
        // A pixel inside its edges, which each renderer rounds its own way.
        const Rect& rect = occluder.rect;
        const SDL_Point min{static_cast<int>(std::ceil(rect.min.x)) + 1, static_cast<int>(std::ceil(rect.min.y)) + 1};
        const SDL_Rect inside{min.x, min.y, static_cast<int>(std::floor(rect.max.x)) - 1 - min.x,
                              static_cast<int>(std::floor(rect.max.y)) - 1 - min.y};
        if (at >= from && !SDL_RectEmpty(&inside) && inside.w * inside.h > hidden.pixels.w * hidden.pixels.h)
            hidden = {inside, at};
    }
    return hidden;
}

/// The bands of a picture of `size` around `hidden`: above, below, left and right of it.
std::array<SDL_Rect, 4> around(const SDL_Rect& hidden, Vec2 size) {
    if (SDL_RectEmpty(&hidden))
        return {SDL_Rect{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)}};
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    const int top = std::clamp(hidden.y, 0, height), bottom = std::clamp(hidden.y + hidden.h, top, height);
    const int left = std::clamp(hidden.x, 0, width), right = std::clamp(hidden.x + hidden.w, left, width);
    return {SDL_Rect{0, 0, width, top}, SDL_Rect{0, bottom, width, height - bottom},
            SDL_Rect{0, top, left, bottom - top}, SDL_Rect{right, top, width - right, bottom - top}};
}

/// What the triangles between two cuts cost beyond their pixels, in pixels.
float costOfTriangles(const DrawList& list, Cut from, Cut to) {
    return static_cast<float>(indicesBefore(list, to) - indicesBefore(list, from)) / 3 * pixelsPerTriangle;
}

SDL_Rect wholePixels(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(rect.min.x), round(rect.min.y), round(rect.max.x) - round(rect.min.x),
            round(rect.max.y) - round(rect.min.y)};
}

/// The whole pixels that hold all of a rectangle and one more all round, within a picture of `size`.
SDL_Rect coveringPixels(const Rect& rect, Vec2 size) {
    const int left = std::max(static_cast<int>(std::floor(rect.min.x)) - 1, 0);
    const int top = std::max(static_cast<int>(std::floor(rect.min.y)) - 1, 0);
    const int right = std::min(static_cast<int>(std::ceil(rect.max.x)) + 1, static_cast<int>(size.x));
    const int bottom = std::min(static_cast<int>(std::ceil(rect.max.y)) + 1, static_cast<int>(size.y));
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

/// Draws into a texture while it lasts, and then into what was drawn into before.
class DrawingInto {
public:
    DrawingInto(SDL_Renderer* device, SDL_Texture* texture)
        : device(device), previous(SDL_GetRenderTarget(device)),
          ready_(texture && SDL_SetRenderTarget(device, texture) == 0) {}
    DrawingInto(const DrawingInto&) = delete;
    DrawingInto& operator=(const DrawingInto&) = delete;
    ~DrawingInto() {
        if (ready_)
            SDL_SetRenderTarget(device, previous);
    }
    bool ready() const { return ready_; }

private:
    SDL_Renderer* device;
    SDL_Texture* previous;
    bool ready_;
};

} // namespace

Renderer::VideoSystem::VideoSystem(bool offscreen) {
    // Left to itself, SDL falls back to drawing for nobody when there is no display. SDL_VIDEODRIVER overrides this.
    const char* desktop = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : desktop);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The phones' renderer compiles each shader when it is first used, where the desktop one compiles them all at
    // the start: with Mesa's software renderer that is some 4 MB and several milliseconds before the first picture.
    // Asking for it now also lets the window be made for it once. SDL_RENDER_DRIVER still chooses.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, phoneRenderer, SDL_HINT_DEFAULT);
    // Naming a renderer turns batching off, which only programs that call the graphics library beside SDL need.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        sdl::fail("No display to open a window on");
    if (SDL_strcmp(SDL_GetHint(SDL_HINT_RENDER_DRIVER), phoneRenderer) == 0) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    }
}

Renderer::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Renderer::Renderer(Atlas& atlas, const std::optional<WindowSpec>& spec)
    : atlas(atlas), video(!spec), window_(createWindow(spec)) {
    if (!window_)
        sdl::fail("Cannot open a window");
    device.reset(SDL_CreateRenderer(window(), -1, spec ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!device)
        sdl::fail("Cannot draw");
    if (spec)
        SDL_SetWindowMinimumSize(window(), smallestWindowSide, smallestWindowSide);
}

bool Renderer::blendsPremultiplied() const {
    return SDL_SetRenderDrawBlendMode(device.get(), premultiplied) == 0;
}

Vec2 Renderer::outputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(device.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::string Renderer::describe() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device.get(), &info);
    std::string description = info.name ? info.name : "unknown";
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned glRenderer = 0x1F01;
    constexpr unsigned glVersion = 0x1F02;
    if (SDL_GL_GetCurrentContext())
        if (const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
            for (const unsigned name : {glRenderer, glVersion})
                if (const unsigned char* text = getString(name))
                    description += fmt::format(", {}", reinterpret_cast<const char*>(text));
    return description;
}

void Renderer::updateTextures() {
    for (const TextureChange& change : atlas.takeChanges()) {
        const Bitmap& bitmap = change.bitmap;
        sdl::Texture& texture = textures[change.texture];
        if (change.kind == TextureChange::Kind::Create) {
            texture.reset(SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            bitmap.width, bitmap.height));
            blendPremultiplied(texture.get());
        } else if (change.kind == TextureChange::Kind::Write) {
            const SDL_Rect area{change.x, change.y, bitmap.width, bitmap.height};
            // A page that the atlas starts over writes new pictures where the cached ones took theirs from.
            if (int width = 0, height = 0;
                SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height) == 0 &&
                samples(cache.list, cache.cut, change.texture,
                        texelsAsUv(area, {static_cast<float>(width), static_cast<float>(height)})))
                forgetCache();
            SDL_UpdateTexture(texture.get(), &area, bitmap.pixels.data(), bitmap.width * 4);
        } else {
            textures.erase(change.texture);
        }
    }
}

void Renderer::draw(const DrawList& list, const DrawList& previous, bool afterPause) {
    updateTextures();
    blendPlainShapes(device.get());
    SDL_RenderSetClipRect(device.get(), nullptr);
    const Cut rest = keptStart(list, previous, afterPause);
    // A page that slides in hides what lies beneath its opaque ground: that is drawn only around it.
    const Hidden hidden = hiddenFrom(list, rest);
    if (rest.atStart() || !SDL_RectEmpty(&hidden.pixels)) {
        // Opaque, as a window's picture is, where nothing else is drawn.
        SDL_SetRenderDrawColor(device.get(), 0, 0, 0, 255);
        SDL_RenderClear(device.get());
    }
    const std::array<SDL_Rect, 4> bands = around(hidden.pixels, cache.size);
    if (!rest.atStart()) {
        SDL_RenderSetClipRect(device.get(), nullptr);
        for (const SDL_Rect& band : bands)
            if (!SDL_RectEmpty(&band))
                SDL_RenderCopy(device.get(), cache.texture.get(), &band, &band);
        ++framesFromCache_;
    }
    drawRange(list, rest, hidden.at, bands);
    drawRange(list, hidden.at, endOf(list));
}

void Renderer::forgetCache() {
    cache.list.clear();
    cache.cut = {};
}

Cut Renderer::keptStart(const DrawList& list, const DrawList& previous, bool afterPause) {
    const Vec2 size = outputSize();
    const float layer = size.x * size.y;
    if (cache.size != size)
        cache = {.size = size};
    if (layer <= 0 || !SDL_RenderTargetSupported(device.get()))
        return {};
    Cut kept;
    if (cache.texture) {
        const Cut alike = sharedStart(cache.list, list);
        kept = sharedUpTo(cache.list, cache.cut, alike);
        if (kept < cache.cut && patchCache(list, alike))
            kept = cache.cut;
    }
    // Two frames in a row that start alike are taken as a still background under what moves. Caching it costs one
    // more layer once, and then saves all but one of its layers every frame.
    const Cut shared = sharedStart(previous, list);
    const float start = filledBefore(list, shared);
    // The frame that wakes the game has to be quick, so the count starts again there rather than draw the cache too.
    stillStarts = !afterPause && start >= layersWorthCaching * layer ? stillStarts + 1 : 0;
    if (shared > kept && stillStarts >= framesBeforeCaching &&
        start - filledBefore(list, kept) + costOfTriangles(list, kept, shared) >= layersWorthRedrawing * layer &&
        refreshCache(list, shared, size))
        kept = shared;
    return kept;
}

bool Renderer::refreshCache(const DrawList& list, Cut cut, Vec2 size) {
    if (!cache.texture) {
        cache.texture.reset(SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                              static_cast<int>(size.x), static_cast<int>(size.y)));
        // Copied pixel for pixel over whatever was there.
        SDL_SetTextureBlendMode(cache.texture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(cache.texture.get(), SDL_ScaleModeNearest);
    }
    const DrawingInto into(device.get(), cache.texture.get());
    if (!into.ready()) {
        cache = {.size = size};
        return false;
    }
    SDL_RenderSetClipRect(device.get(), nullptr);
    SDL_SetRenderDrawColor(device.get(), 0, 0, 0, 255);
    SDL_RenderClear(device.get());
    drawRange(list, {}, cut);
    cache.list = list;
    cache.cut = cut;
    return true;
}

bool Renderer::patchCache(const DrawList& list, Cut alike) {
    const std::optional<Rect> changed = differsWithin(cache.list, list, alike, cache.cut);
    if (!changed)
        return false;
    const SDL_Rect area = coveringPixels(*changed, cache.size);
    if (static_cast<float>(area.w * area.h) > largestPatch * cache.size.x * cache.size.y)
        return false;
    {
        const DrawingInto into(device.get(), cache.texture.get());
        if (!into.ready())
            return false;
        // Opaque black under the start, as when it was kept.
        SDL_RenderSetClipRect(device.get(), &area);
        SDL_SetRenderDrawBlendMode(device.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(device.get(), 0, 0, 0, 255);
        SDL_RenderFillRect(device.get(), &area);
        blendPlainShapes(device.get());
        drawTouching(list, cache.cut, area);
    }
    SDL_RenderSetClipRect(device.get(), nullptr);
    cache.list = list;
    ++patches_;
    return true;
}

void Renderer::drawTouching(const DrawList& list, Cut to, const SDL_Rect& area) {
    const Rect within{{static_cast<float>(area.x), static_cast<float>(area.y)},
                      {static_cast<float>(area.x + area.w), static_cast<float>(area.y + area.h)}};
    for (size_t i = 0; i <= to.batch && i < list.batches.size(); ++i) {
        const Batch& batch = list.batches[i];
        const SDL_Rect clip = wholePixels(batch.clip);
        SDL_Rect inside{};
        if (!SDL_IntersectRect(&clip, &area, &inside))
            continue;
        trianglesTouching(list, {i, 0}, i == to.batch ? to : Cut{i + 1, 0}, within, touching);
        if (touching.empty())
            continue;
        drawTriangles(list, i, touching, inside);
    }
}

void Renderer::drawTriangles(const DrawList& list, size_t batch, std::span<const int> indices, const SDL_Rect& clip) {
    const Batch& each = list.batches[batch];
    SDL_RenderSetClipRect(device.get(), &clip);
    SDL_RenderGeometry(device.get(), each.texture == untextured ? nullptr : textures[each.texture].get(),
                       reinterpret_cast<const SDL_Vertex*>(list.vertices.data() + each.firstVertex),
                       vertexCount(list, batch), indices.data(), static_cast<int>(indices.size()));
}

void Renderer::drawRange(const DrawList& list, Cut from, Cut to, std::span<const SDL_Rect> within) {
    for (size_t i = from.batch; i <= to.batch && i < list.batches.size(); ++i) {
        const Batch& batch = list.batches[i];
        const int first = i == from.batch ? from.index : 0;
        const int end = i == to.batch ? to.index : indexCount(list, i);
        if (end <= first)
            continue;
        // Each area costs the batch's vertices again: worth it for a few large triangles, such as a dim, and not
        // for a crowd of small ones.
        const bool whole = within.empty() || end - first > mostIndicesDrawnInParts;
        const SDL_Rect clip = wholePixels(batch.clip);
        const std::span<const int> indices(list.indices.data() + batch.firstIndex + first, end - first);
        for (const SDL_Rect& area : whole ? std::span(everywhere) : within)
            if (SDL_Rect inside{}; SDL_IntersectRect(&clip, &area, &inside))
                drawTriangles(list, i, indices, inside);
    }
}

void Renderer::present(const DrawList& list, const DrawList& previous, bool afterPause) {
    draw(list, previous, afterPause);
    SDL_RenderPresent(device.get());
}

void Renderer::presentPlain(Color color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(channel * 255)); };
    SDL_SetRenderDrawColor(device.get(), byte(color.r), byte(color.g), byte(color.b), 255);
    SDL_RenderClear(device.get());
    SDL_RenderPresent(device.get());
}

Bitmap Renderer::capture(const DrawList& list, Vec2 pixels) {
    Bitmap bitmap{static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
    const sdl::Texture target(
        SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, bitmap.width, bitmap.height));
    if (!target || SDL_SetRenderTarget(device.get(), target.get()) != 0)
        sdl::fail("Cannot draw into a picture");
    draw(list, previousCapture);
    previousCapture = list;
    bitmap.pixels.resize(size_t{4} * bitmap.width * bitmap.height);
    const int result =
        SDL_RenderReadPixels(device.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetRenderTarget(device.get(), nullptr);
    if (result != 0)
        sdl::fail("Cannot read the picture back");
    return bitmap;
}

Bitmap Renderer::captureWhole(const DrawList& list, Vec2 pixels) {
    // Changes that the cache has to hear of come first.
    updateTextures();
    Cache kept = std::exchange(cache, {});
    DrawList last = std::exchange(previousCapture, {});
    const int fromCache = std::exchange(framesFromCache_, 0);
    const int still = std::exchange(stillStarts, 0);
    Bitmap bitmap = capture(list, pixels);
    cache = std::move(kept);
    previousCapture = std::move(last);
    framesFromCache_ = fromCache;
    stillStarts = still;
    return bitmap;
}

} // namespace zentiq::engine
