#pragma once

#include "engine/base/color.h"
#include "engine/draw/atlas.h"
#include "engine/draw/sdl.h"
#include "engine/draw/shared_start.h"

#include <map>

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

    void present(const DrawList& list);
    /// Fills the window with one colour and shows it, for the moment before the first frame is ready.
    void presentPlain(Color color);
    Bitmap capture(const DrawList& list, Vec2 pixels);

private:
    struct VideoSystem {
        explicit VideoSystem(bool offscreen);
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    /// The picture of what a list draws before a cut: a still start that frames share, or a whole frame that the
    /// next one changes in a few places.
    struct Cache {
        sdl::Texture texture;
        Vec2 size;
        DrawList list;
        Cut cut;

        bool holdsWholeFrame() const { return texture && !list.batches.empty() && cut == endOf(list); }
    };

    /// Whether any texture changed, and with it what the cache shows.
    bool updateTextures();
    void draw(const DrawList& list);
    /// Shows what the cache can of the list, and says where the rest begins.
    Cut drawFromCache(const DrawList& list);
    bool refreshCache(const DrawList& list, Cut cut);
    /// Draws the list anew within each area of the cache.
    bool redrawInCache(const DrawList& list, const std::vector<Rect>& areas);
    void showCache();
    void drawRange(const DrawList& list, Cut from, Cut to, const SDL_Rect* within = nullptr);

    Atlas& atlas;
    VideoSystem video;
    sdl::Pointer<SDL_Window, SDL_DestroyWindow> window_;
    sdl::Pointer<SDL_Renderer, SDL_DestroyRenderer> device;
    std::map<TextureId, sdl::Texture> textures;
    Cache cache;
    DrawList previous;
};

} // namespace zentiq::engine
