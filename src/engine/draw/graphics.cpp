/*
 * Owns the renderer's lifetime and draws parts of the scene into bitmaps. A capture paints a node
 * tree into a list of its own, then has the renderer turn that list into pixels, opening an
 * off-screen renderer if there is none yet.
 */
#include "engine/draw/graphics.h"

#include "engine/draw/capture.h"
#include "engine/draw/painter.h"
#include "engine/draw/renderer.h"
#include "engine/scene/stage.h"

#include <algorithm>
#include <thread>

namespace zentiq::engine {
namespace {

Bitmap capture(const Node& node, const Rect& area, float pixelsPerUnit) {
    const Vec2 pixels{std::round(area.size().x * pixelsPerUnit), std::round(area.size().y * pixelsPerUnit)};
    DrawList list;
    {
        // The painter finishes the list in its destructor, so this block must close before the
        // list is captured.
        Painter painter(list, area, {{}, pixels});
        // Starts from the parent's place in the world; a root node has none and starts from the
        // identity.
        const Painter::Scope parentSpace(painter, node.parent() ? node.parent()->worldTransform() : Transform{}, 1);
        node.paintTree(painter);
    }
    return Graphics::instance().renderer().capture(list, pixels);
}

/// The largest picture sets the time; more threads would only hold more half-made pictures at once.
constexpr size_t mostRasterisers = 4;

// Eight hardware threads give 3 helpers; one, or an unknown count reported as 0, gives none.
size_t rasterHelpers() {
    return std::min<size_t>(std::max(std::thread::hardware_concurrency(), 1u), mostRasterisers) - 1;
}

} // namespace

Graphics::Graphics() : rasterThreads(rasterHelpers()) {}
Graphics::~Graphics() = default;

// Replaces any renderer opened before, so references to that one end here.
Renderer& Graphics::openWindow(const std::string& title, Vec2 displaySize) {
    renderer_ = std::make_unique<Renderer>(atlas, Renderer::WindowSpec{title, displaySize});
    return *renderer_;
}

Renderer& Graphics::renderer() {
    if (!renderer_)
        renderer_ = std::make_unique<Renderer>(atlas, std::nullopt);
    return *renderer_;
}

Bitmap captureCanvas(const Rect& area, float pixelsPerUnit) {
    return capture(stage().canvas(), area, pixelsPerUnit);
}

Bitmap captureNode(const Node& node, float pixelsPerUnit) {
    return capture(node, node.worldRect(), pixelsPerUnit);
}

Bitmap rasterise(Sprite sprite) {
    SpriteLibrary& sprites = Graphics::instance().sprites;
    return sprites.rasterise(sprites.source(sprite), 1);
}

} // namespace zentiq::engine
