#pragma once

#include "engine/base/color.h"
#include "engine/draw/atlas.h"
#include "engine/draw/sdl.h"
#include "engine/draw/shared_start.h"

#include <map>
#include <span>

namespace zentiq::engine {

/// Puts draw lists on a window or into a picture.
class Renderer {
public:
    struct WindowSpec {
        std::string title;
        /// The window takes this shape, at a size that fits the monitor.
        Vec2 displaySize;
    };

    /// Off-screen without a `spec`. Throws when there is no display or nothing to draw with.
    Renderer(Atlas& atlas, const std::optional<WindowSpec>& spec);

    SDL_Window* window() const { return window_.get(); }
    /// In real pixels.
    Vec2 outputSize() const;
    /// SDL's renderer and, for one on OpenGL, the graphics library's: what a frame's cost depends on.
    std::string describe() const;

    /// `previous` is the list presented last, which the caller keeps; `afterPause` for the first frame after the game
    /// has been idle.
    void present(const DrawList& list, const DrawList& previous, bool afterPause = false);
    /// Fills the window with one colour and shows it, for the moment before the first frame is ready.
    void presentPlain(Color color);
    Bitmap capture(const DrawList& list, Vec2 pixels);
    /// Draws the list whole, as if it were the first, and leaves what is kept for the next frame as it was.
    Bitmap captureWhole(const DrawList& list, Vec2 pixels);
    /// Draws the next list whole, for when the device has lost what was drawn into textures.
    void forgetCache();
    /// How many lists were drawn over a cached start of theirs.
    int framesFromCache() const { return framesFromCache_; }
    /// How many times a change within the kept start was drawn into it.
    int patches() const { return patches_; }
    /// SDL's own software renderer blends premultiplied colours as plain ones, which shades edges a little apart.
    bool blendsPremultiplied() const;

private:
    struct VideoSystem {
        explicit VideoSystem(bool offscreen);
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    /// The start of a frame that the frames before it drew alike, kept as a picture.
    struct Cache {
        sdl::Texture texture;
        Vec2 size;
        DrawList list;
        Cut cut;
    };

    void updateTextures();
    void draw(const DrawList& list, const DrawList& previous, bool afterPause = false);
    /// Keeps the start of the list that the frames before it drew alike, when that is worth it, and says where the
    /// rest begins.
    Cut keptStart(const DrawList& list, const DrawList& previous, bool afterPause);
    bool refreshCache(const DrawList& list, Cut cut, Vec2 size);
    /// Draws a small change within the kept start into the kept picture, where the list is made up as the kept one.
    /// `alike` is how far the two draw alike.
    bool patchCache(const DrawList& list, Cut alike);
    /// Draws the triangles up to `to` that touch `area`, within it.
    void drawTouching(const DrawList& list, Cut to, const SDL_Rect& area);
    /// Draws the triangles from `from` to `to` within their batches' clips and, for batches of a few, within each of
    /// the areas, if any are given.
    void drawRange(const DrawList& list, Cut from, Cut to, std::span<const SDL_Rect> within = {});
    /// Draws those of the batch's triangles, counted from its first vertex, within `clip`.
    void drawTriangles(const DrawList& list, size_t batch, std::span<const int> indices, const SDL_Rect& clip);

    Atlas& atlas;
    VideoSystem video;
    sdl::Pointer<SDL_Window, SDL_DestroyWindow> window_;
    sdl::Pointer<SDL_Renderer, SDL_DestroyRenderer> device;
    std::map<TextureId, sdl::Texture> textures;
    Cache cache;
    /// The list captured last. A window's presented lists are kept by the window.
    DrawList previousCapture;
    /// Frames in a row whose start, worth caching, the frame before drew alike.
    int stillStarts = 0;
    int framesFromCache_ = 0;
    int patches_ = 0;
    /// The triangles of a batch that a change touches, kept from frame to frame so that finding them allocates
    /// nothing once warm.
    std::vector<int> touching;
};

} // namespace zentiq::engine
