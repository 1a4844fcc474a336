#pragma once

#include "engine/base/color.h"
#include "engine/draw/atlas.h"

#include <array>
#include <optional>
#include <span>

namespace zentiq::engine {

/// Turns shapes, given in the current node's space, into a draw list.
class Painter {
public:
    /// One rounded outline of a shape, shaded from top to bottom.
    struct Contour {
        Rect rect;
        float radius = 0;
        Color top;
        Color bottom = top;

        Contour grown(float by) const {
            return {rect.inset(Insets::all(-by)), std::max(radius + by, 0.0f), top, bottom};
        }
        Contour faded(float alpha) const {
            return {rect, radius, top.withAlpha(top.a * alpha), bottom.withAlpha(bottom.a * alpha)};
        }
    };

    /// Enters a child's space, until it goes out of scope.
    class Scope;

    /// Starts a frame in `list`, showing `area` of the canvas in `viewport` of the target.
    Painter(DrawList& list, const Rect& area, const Rect& viewport);
    /// The list is complete, and its batches joined, once the painter is gone.
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// False when nothing is left to draw in.
    bool clipTo(const Rect& rect);
    bool isInView(const Rect& rect) const;
    /// Allows for what a node draws outside its own box.
    bool isNearView(const Rect& rect) const;

    /// Pixels to a unit to rasterise at. It moves in a few steps, so that a scaling node needs few pictures.
    float density() const;
    void setAdditive(bool additive) { state.additive = additive; }

    /// `part` is the piece of the picture to show, from (0, 0) at its lower left to (1, 1).
    void image(const Region& region, const Rect& rect, Color color, const Rect& part = {{0, 0}, {1, 1}});
    /// `border` is the unstretched margin's width on screen, and `share` how much of the picture it is.
    void nineSlice(const Region& region, const Rect& rect, Color color, float border, Vec2 share);
    /// `amount` of the picture, clockwise from the top.
    void sector(const Region& region, const Rect& rect, Color color, float amount);

    void roundedRect(const Contour& shape);
    void roundedFrame(const Contour& outside, float thickness);
    /// `coveredBy` is a shape drawn over the shadow next; where it is opaque and hides the middle, that is left out.
    void softShadow(const Contour& shape, float spread, const std::optional<Contour>& coveredBy = {});
    /// The length of one pixel of the target, in the current node's units.
    float unitsPerPixel() const { return pixel(); }
    /// How many pixels of the target `rect` covers.
    float pixelsOf(const Rect& rect) const;
    /// How many triangles `roundedFrame` takes for that frame.
    int frameTriangles(const Contour& outside, float thickness) const;
    /// Whether a shape of that colour hides what lies beneath it.
    bool drawsOpaque(Color color) const;

private:
    struct State {
        Transform toPixels;
        Rect clip;
        float alpha = 1;
        bool additive = false;
    };

    /// Shades the bands between contours, listed from the inside out. The corners are as fine as `fineFor`'s radius
    /// needs, or the outermost ring's when the middle is filled and the innermost's when it is not.
    void contours(std::span<const Contour> rings, bool fillMiddle, const Contour* fineFor = nullptr);
    /// Returns the index that the next vertex will have.
    int beginShape(TextureId texture);
    void addVertex(Vec2 position, Vec2 uv, Color color);
    void addTriangle(int a, int b, int c);
    float pixel() const;
    /// How many of the quarter circle's points a corner of `shape` skips between those it uses.
    int cornerStride(const Contour& shape) const;
    /// How many points each outline of `shape` has, all four corners together.
    int pointsAround(const Contour& shape) const;
    /// A frame's outlines, from its inner edge out: each edge is smoothed over a pixel.
    std::array<Contour, 4> frameRings(const Contour& outside, float thickness) const;
    /// Within the clip, the pixels that an opaque square-cornered shape drawn upright covers; none for any other.
    std::optional<Rect> opaqueCover(const Contour& shape) const;
    bool hidesEverything(const Contour& shape) const;
    /// Tells the renderer of a large opaque rectangle just drawn from index `first` on.
    void noteOccluder(const Contour& shape, int first);

    DrawList& list;
    Atlas& atlas;
    Rect viewport;
    float pixelsPerUnit;
    State state;
};

class Painter::Scope {
public:
    Scope(Painter& painter, const Transform& local, float alpha) : painter(painter), saved(painter.state) {
        painter.state = {saved.toPixels * local, saved.clip, saved.alpha * std::min(alpha, 1.0f)};
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { painter.state = saved; }

private:
    Painter& painter;
    State saved;
};

} // namespace zentiq::engine
