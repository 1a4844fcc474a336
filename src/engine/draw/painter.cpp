/*
 * Turns shapes and pictures in canvas units into batches of triangles in pixels. The constructor
 * clears the list and sets up the transform and clip; each drawing call then opens or extends a
 * batch, adds vertices through the current state and adds indices counted from that batch's start.
 * Rounded shapes, frames and shadows are all built as nested rings of matching points, joined by
 * bands whose colours blend. The destructor joins batches, so the list is finished only once the
 * painter is gone.
 */
#include "engine/draw/painter.h"

#include "engine/draw/batching.h"
#include "engine/draw/graphics.h"

namespace zentiq::engine {
namespace {

constexpr float nearMargin = 120;
// Every corner stride must divide this, so that a coarser corner still ends exactly on its
// quarter's last point.
constexpr int finestCorner = 16;

/// A quarter circle, from the x axis to the y axis.
const std::array<Vec2, finestCorner + 1> quarterCircle = [] {
    std::array<Vec2, finestCorner + 1> points;
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = Vec2::atAngle(90.0f * static_cast<float>(i) / finestCorner);
    return points;
}();

// Shares run upwards while the picture's rows run downwards, so a vertical share of 0 takes the
// region's largest v.
Vec2 uvAt(const Region& region, Vec2 share) {
    return {mix(region.uv.min.x, region.uv.max.x, share.x), mix(region.uv.max.y, region.uv.min.y, share.y)};
}

// Keeps opposite arcs from crossing: a 100 by 20 shape with a radius of 30 gets 10.
Painter::Contour withFittingRadius(Painter::Contour shape) {
    shape.radius = std::min({shape.radius, shape.rect.size().x / 2, shape.rect.size().y / 2});
    return shape;
}

/// Whether the whole of `inner` lies inside `outer`, which is convex, with `margin` to spare.
bool liesWithin(const Painter::Contour& inner, const Painter::Contour& outer, float margin) {
    const Painter::Contour within = withFittingRadius(outer).grown(-margin);
    const Painter::Contour shape = withFittingRadius(inner);
    const Rect outerCore = within.rect.inset(Insets::all(within.radius));
    const Rect innerCore = shape.rect.inset(Insets::all(shape.radius));
    // A rounded rectangle is every point within its radius of its core, so one distance tests
    // sides and corners alike.
    const auto inside = [&](Vec2 point) { return distance(outerCore.nearest(point), point) <= within.radius; };
    // The outer shape is convex, so once the points on the inner corner arcs lie inside, the
    // straight sides between them do too.
    for (const Vec2 centre :
         {innerCore.min, innerCore.max, Vec2{innerCore.min.x, innerCore.max.y}, Vec2{innerCore.max.x, innerCore.min.y}})
        for (const Vec2 direction : quarterCircle)
            for (const Vec2 turned :
                 {direction, Vec2{-direction.x, direction.y}, -direction, Vec2{direction.x, -direction.y}})
                if (!inside(centre + turned * shape.radius))
                    return false;
    return true;
}

uint8_t toByte(float value) {
    return static_cast<uint8_t>(std::clamp(value * 255 + 0.5f, 0.0f, 255.0f));
}

} // namespace

Painter::Painter(DrawList& list, const Rect& area, const Rect& viewport)
    : list(list), atlas(Graphics::instance().atlas), viewport(viewport),
      pixelsPerUnit(viewport.size().y / area.size().y) {
    const Vec2 zoom{viewport.size().x / area.size().x, -pixelsPerUnit};
    // Puts the area's centre on the viewport's and flips y. For an area from 0 to 100 in a
    // viewport of 200 by 200, the point (50, 100) lands on (100, 0), the middle of the top edge.
    state.toPixels = {{zoom.x, 0}, {0, zoom.y}, viewport.centre() - area.centre() * zoom};
    state.clip = viewport;
    list.clear();
    atlas.beginFrame();
}

// Batches are joined here, after the last shape, because joining moves them and later shapes count
// on the last batch.
Painter::~Painter() {
    joinBatches(list);
}

// The clip only ever narrows here. False means that nothing drawn under it could show.
bool Painter::clipTo(const Rect& rect) {
    state.clip = state.clip.intersection(state.toPixels.bounds(rect));
    return !state.clip.empty();
}

bool Painter::isInView(const Rect& rect) const {
    return !state.clip.intersection(state.toPixels.bounds(rect)).empty();
}

bool Painter::isNearView(const Rect& rect) const {
    return isInView(rect.inset(Insets::all(-nearMargin)));
}

// Snaps the scale to a few steps, so that small changes of scale keep the same density. At 2
// pixels a unit, a scale of 1.1 counts as 1 and gives 2, while 1.3 counts as 1.5 and gives 3.
float Painter::density() const {
    const Vec2 zoom = state.toPixels.scale() / pixelsPerUnit;
    const float scale = std::max(zoom.x, zoom.y);
    return pixelsPerUnit * (scale < 0.45f   ? 0.45f
                            : scale < 0.72f ? 0.72f
                            : scale < 1.2f  ? 1
                            : scale < 1.8f  ? 1.5f
                                            : 2.5f);
}

// The length of one pixel in local units, from the transform's change of area: a fourfold zoom
// gives 0.25. The floor keeps a shape scaled to nothing from dividing by zero.
float Painter::pixel() const {
    return 1 / std::max(std::sqrt(std::abs(state.toPixels.determinant())), 0.01f);
}

// Call this before adding the shape's vertices: it returns the number that the next one will have
// within its batch. If the batch began at vertex 100 and the list holds 112, that is 12.
int Painter::beginShape(TextureId texture) {
    const auto vertexCount = static_cast<int>(list.vertices.size());
    if (list.batches.empty() || list.batches.back().texture != texture || list.batches.back().clip != state.clip)
        list.batches.push_back({texture, state.clip, vertexCount, static_cast<int>(list.indices.size())});
    return vertexCount - list.batches.back().firstVertex;
}

// Colours are multiplied by alpha before rounding to bytes. Additive drawing keeps those colours
// but stores an alpha of 0, so what lies beneath is not dimmed.
void Painter::addVertex(Vec2 position, Vec2 uv, Color color) {
    const float alpha = std::min(color.a, 1.0f) * state.alpha;
    list.vertices.push_back({state.toPixels(position),
                             {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha),
                              toByte(state.additive ? 0 : alpha)},
                             uv});
}

void Painter::addTriangle(int a, int b, int c) {
    list.indices.push_back(a);
    list.indices.push_back(b);
    list.indices.push_back(c);
}

void Painter::image(const Region& region, const Rect& rect, Color color, const Rect& part) {
    const int first = beginShape(region.texture);
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
        addVertex(rect.min + rect.size() * corner, uvAt(region, part.min + part.size() * corner), color);
    addTriangle(first, first + 1, first + 2);
    addTriangle(first, first + 2, first + 3);
}

// Corners keep the border's size while the middle stretches. On a rectangle 30 wide a border of 20
// is cut to 15, which leaves the middle column without width.
void Painter::nineSlice(const Region& region, const Rect& rect, Color color, float border, Vec2 share) {
    border = std::min({border, rect.size().x / 2, rect.size().y / 2});
    const Rect middle = rect.inset(Insets::all(border));
    const std::array<Vec2, 4> cuts{rect.min, middle.min, middle.max, rect.max};
    const std::array<Vec2, 4> parts{Vec2{0, 0}, share, Vec2{1, 1} - share, Vec2{1, 1}};
    for (size_t y = 0; y < 3; ++y)
        for (size_t x = 0; x < 3; ++x)
            image(region, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, color,
                  {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}});
}

void Painter::sector(const Region& region, const Rect& rect, Color color, float amount) {
    const auto addPoint = [&](Vec2 share) { addVertex(rect.min + rect.size() * share, uvAt(region, share), color); };
    const auto addEdgePoint = [&](float turned) {
        const Vec2 ray = Vec2::atAngle(90 - turned);
        // Dividing by twice the larger component carries the ray to the edge of the unit square:
        // at 45 degrees, (0.71, 0.71) becomes (0.5, 0.5) and the point lands on the corner (1, 1).
        addPoint(Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    const int centre = beginShape(region.texture);
    addPoint({0.5f, 0.5f});
    addEdgePoint(0);
    // Eighths of a turn end on the corners and on the middles of the sides.
    const float sweep = 360 * amount;
    // An amount of 0.3 sweeps 108 degrees clockwise from the top: edge points at 45, 90 and 108,
    // so three triangles. An amount of 0 draws none.
    for (int eighth = 1; 45.0f * static_cast<float>(eighth - 1) < sweep; ++eighth) {
        addEdgePoint(std::min(45.0f * static_cast<float>(eighth), sweep));
        addTriangle(centre, centre + eighth, centre + eighth + 1);
    }
}

int Painter::cornerStride(const Contour& shape) const {
    const float radiusInPixels = shape.radius / pixel();
    return radiusInPixels < 2 ? finestCorner : radiusInPixels < 24 ? 4 : radiusInPixels < 90 ? 2 : 1;
}

// Both ends of each quarter are counted: a radius of 10 pixels has a stride of 4, so 5 points a
// corner and 20 in all.
int Painter::pointsAround(const Contour& shape) const {
    return 4 * (finestCorner / cornerStride(shape) + 1);
}

float Painter::pixelsOf(const Rect& rect) const {
    const Vec2 size = rect.size() / pixel();
    return rect.empty() ? 0 : size.x * size.y;
}

// Rings must come innermost first and there must be at least one: the last decides whether the
// shape is in view, and each is joined to the one after it.
void Painter::contours(std::span<const Contour> rings, bool fillMiddle, const Contour* fineFor) {
    if (!isInView(rings.back().rect))
        return;
    const Contour& finest = fineFor ? *fineFor : fillMiddle ? rings.back() : rings.front();
    // One stride serves all rings, so that point i of one ring faces point i of the next.
    const int stride = cornerStride(finest);
    const int points = pointsAround(finest);
    // The software renderer pays for a picture by the pixel, far more than for the calls that plain shapes between
    // pictures need of their own: those are joined where they do not overlap.
    const int first = beginShape(untextured);

    for (const Contour& ring : rings) {
        const Rect core = ring.rect.inset(Insets::all(ring.radius));
        const std::array<Vec2, 4> centres{core.max, Vec2{core.min.x, core.max.y}, core.min,
                                          Vec2{core.max.x, core.min.y}};
        // Keeps the gradient below from dividing by zero on a flat ring.
        const float height = std::max(ring.rect.size().y, 0.01f);
        Vec2 from{1, 0};
        for (const Vec2 centre : centres) {
            // A quarter turn on from the last axis, so the points run on around the ring in the
            // order of the centres.
            const Vec2 to{-from.y, from.x};
            for (int i = 0; i <= finestCorner; i += stride) {
                const Vec2 point = centre + (from * quarterCircle[i].x + to * quarterCircle[i].y) * ring.radius;
                addVertex(point, {}, mix(ring.bottom, ring.top, (point.y - ring.rect.min.y) / height));
            }
            from = to;
        }
    }

    // Zigzagging across the middle makes far fewer slivers than a fan would.
    for (int i = 0; fillMiddle && i < points / 2 - 1; ++i) {
        // With 20 points the first pair is (0, 1, 19) and (1, 18, 19), and the last ends at (9,
        // 10, 11): 18 triangles in all.
        addTriangle(first + i, first + i + 1, first + points - 1 - i);
        addTriangle(first + i + 1, first + points - 2 - i, first + points - 1 - i);
    }
    for (int inner = first; inner < first + points * (static_cast<int>(rings.size()) - 1); inner += points)
        for (int i = 0; i < points; ++i) {
            // Wraps round, so the last point's band closes onto the first.
            const int next = (i + 1) % points;
            addTriangle(inner + i, inner + points + i, inner + points + next);
            addTriangle(inner + i, inner + points + next, inner + next);
        }
}

// A turned shape's bounds reach beyond the shape itself, so only an upright one can vouch for
// them.
std::optional<Rect> Painter::opaqueCover(const Contour& shape) const {
    const bool upright = state.toPixels.xAxis.y == 0 && state.toPixels.yAxis.x == 0;
    if (!upright || !drawsOpaque(shape.top) || !drawsOpaque(shape.bottom))
        return std::nullopt;
    return state.toPixels.bounds(shape.rect).intersection(state.clip);
}

bool Painter::hidesEverything(const Contour& shape) const {
    constexpr float rounding = 0.1f;
    const std::optional<Rect> cover = opaqueCover(shape);
    // Grown by a tenth of a pixel first, so that a cover that misses the viewport's edge by a
    // rounding error still counts.
    return cover && cover->inset(Insets::all(-rounding)).intersection(viewport) == viewport;
}

void Painter::noteOccluder(const Contour& shape, int first) {
    // Smaller ones would not repay the look.
    constexpr float shareOfView = 0.25f;
    const auto area = [](const Rect& rect) { return rect.empty() ? 0 : rect.size().x * rect.size().y; };
    // Compares the index count with the one taken before drawing: if it has not risen, the shape
    // was out of view and there is nothing to note.
    const std::optional<Rect> cover = opaqueCover(shape);
    // One with nothing beneath it hides nothing.
    if (!cover || first == 0 || std::ssize(list.indices) <= first)
        return;
    if (const Rect covered = cover->intersection(viewport); area(covered) >= shareOfView * area(viewport))
        list.occluders.push_back({covered, first});
}

// Edges are smoothed by fading out over one pixel.

void Painter::roundedRect(const Contour& shape) {
    if (shape.radius <= 0) {
        // What nobody can see is not drawn, and its animations cause no redraw.
        if (hidesEverything(shape))
            list.clear();
        // Taken after the list may have been cleared, so that it is the place where this shape's
        // triangles really start.
        const auto first = static_cast<int>(list.indices.size());
        contours({&shape, 1}, true);
        return noteOccluder(shape, first);
    }
    const Contour edge = withFittingRadius(shape);
    // Half a pixel to each side of the true edge, but never more than the radius, which the inner
    // ring gives up.
    const float half = std::min(pixel() / 2, edge.radius);
    contours(std::array{edge.grown(-half), edge.grown(half).faded(0)}, true);
}

std::array<Painter::Contour, 4> Painter::frameRings(const Contour& outside, float thickness) const {
    const Contour edge = withFittingRadius(outside);
    // Limited by the thickness so that the two solid rings cannot cross. With a pixel of 1 and a
    // thickness of 4 the rings lie at -4.5, -3.5, -0.5 and 0.5 from the outline.
    const float half = std::min(pixel(), thickness) / 2;
    return {edge.grown(-thickness - half).faded(0), edge.grown(half - thickness), edge.grown(-half),
            edge.grown(half).faded(0)};
}

void Painter::roundedFrame(const Contour& outside, float thickness) {
    contours(frameRings(outside, thickness), false);
}

int Painter::frameTriangles(const Contour& outside, float thickness) const {
    // A band of two triangles a point between each ring and the next, with corners as fine as the innermost ring's.
    const std::array rings = frameRings(outside, thickness);
    // Must match what the frame really draws, where the first ring sets the fineness when the
    // middle is left open. With 20 points a ring, three bands make 120 triangles.
    return 2 * static_cast<int>(rings.size() - 1) * pointsAround(rings.front());
}

void Painter::softShadow(const Contour& shape, float spread, const std::optional<Contour>& coveredBy) {
    const Contour edge = withFittingRadius(shape);
    // The full-strength middle starts up to half the spread inside the edge: a spread of 20 on a
    // radius of 6 is held to 6.
    const float inwards = std::min(spread / 2, edge.radius);
    const Contour middle = edge.grown(-inwards);
    // Under an opaque shape that hides the whole middle, only the rim is seen.
    const bool hidden = coveredBy && drawsOpaque(coveredBy->top) && drawsOpaque(coveredBy->bottom) &&
                        liesWithin(middle, *coveredBy, pixel());
    // The corners stay as fine as the first ring beyond the shape needs, whether or not the middle is drawn: finer
    // facets further out would not show in a blur, and each costs the software renderer more than its pixels.
    const std::array rings{middle, edge.grown(spread * 0.2f).faded(0.4f), edge.grown(spread * 0.6f).faded(0.1f),
                           edge.grown(spread).faded(0)};
    // A hidden middle drops only the fill; the bands from the middle ring outwards are still
    // drawn.
    contours(rings, !hidden, &rings[1]);
}

bool Painter::drawsOpaque(Color color) const {
    return color.a >= 1 && state.alpha >= 1 && !state.additive;
}

} // namespace zentiq::engine
