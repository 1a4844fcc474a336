#pragma once

#include "engine/base/color.h"
#include "engine/draw/atlas.h"
#include "engine/draw/sdl.h"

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

    void updateTextures();
    void draw(const DrawList& list);

    Atlas& atlas;
    VideoSystem video;
    sdl::Pointer<SDL_Window, SDL_DestroyWindow> window_;
    sdl::Pointer<SDL_Renderer, SDL_DestroyRenderer> device;
    std::map<TextureId, sdl::Texture> textures;
};

} // namespace zentiq::engine
