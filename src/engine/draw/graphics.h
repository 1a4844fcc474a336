#pragma once

#include "engine/base/instance.h"
#include "engine/draw/sprite_library.h"
#include "engine/text/fonts.h"

namespace zentiq::engine {

class Renderer;

/// The pictures and fonts in use, and the renderer that holds their textures.
class Graphics : public Instance<Graphics> {
public:
    Graphics();
    ~Graphics();

    /// Opens the renderer in a window that the player sees.
    Renderer& openWindow(const std::string& title, Vec2 displaySize);
    /// Without a window, one that draws off-screen is opened the first time something needs pixels.
    Renderer& renderer();

    RasterThreads rasterThreads;
    Atlas atlas;
    Fonts fonts{atlas};
    SpriteLibrary sprites{fonts, atlas, rasterThreads};

private:
    std::unique_ptr<Renderer> renderer_;
};

} // namespace zentiq::engine
