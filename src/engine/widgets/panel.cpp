#include "engine/widgets/panel.h"

#include "engine/draw/painter.h"

namespace zentiq::engine {
namespace {

constexpr float lipDarkness = 0.3f;
constexpr float shadowAlpha = 0.45f;
/// Wider than the smoothing of the face's edge.
constexpr float rimPixels = 2;

} // namespace

void Panel::setStyle(const PanelStyle& style) {
    style_ = style;
    setColor(style.color);
}

void Panel::paint(Painter& painter) const {
    const Rect box = localRect();
    const Color fill = color();
    if (box.empty())
        return;
    if (style_.hollow)
        return painter.roundedFrame({box, style_.radius, fill}, style_.border);

    const Rect face = box.inset({.bottom = style_.lip});
    if (style_.shadow > 0) {
        const Vec2 drop{0, -style_.shadow / 3};
        painter.softShadow({{box.min + drop, box.max + drop}, style_.radius, black.withAlpha(shadowAlpha * fill.a)},
                           style_.shadow, Painter::Contour{box, style_.radius, fill});
    }
    if (style_.lip > 0)
        paintLip(painter, box);
    painter.roundedRect({face, style_.radius, fill.lighter(style_.sheen), fill});
    if (style_.border > 0)
        painter.roundedFrame({face, style_.radius, style_.borderColor.withAlpha(style_.borderColor.a * fill.a)},
                             style_.border);
}

void Panel::paintLip(Painter& painter, const Rect& box) const {
    const Painter::Contour lip{box, style_.radius, color().darker(lipDarkness)};
    // An opaque face leaves only the bottom of the lip to be seen, the band under it and its rounded corners, and
    // the rim that the face's smoothed edge lets through.
    // Corners too tight to hold the rim leave a seam between band and face, so the lip is drawn whole then; and a
    // small face hides fewer pixels than the rim's triangles cost.
    const float seen = style_.lip + 2 * style_.radius;
    const float rim = rimPixels * painter.unitsPerPixel();
    const Painter::Contour band{{box.min, {box.max.x, box.min.y + seen}}, lip.radius, lip.top};
    const float spared = painter.pixelsOf(box) - painter.pixelsOf(band.rect);
    if (!painter.drawsOpaque(color()) || seen >= box.size().y || style_.radius < 2 * rim ||
        spared < static_cast<float>(painter.frameTriangles(lip, rim)) * pixelsPerTriangle)
        return painter.roundedRect(lip);
    // The band stops within the rim, so that only the rim's edge is smoothed against what lies beneath.
    painter.roundedRect(band.grown(-rim / 2));
    painter.roundedFrame(lip, rim);
}

void CutoutMask::setHole(const Rect& rect, float radius) {
    hole = rect;
    holeRadius = radius;
}

void CutoutMask::paint(Painter& painter) const {
    const Rect box = localRect();
    if (hole.empty())
        return painter.roundedRect({box, 0, color()});
    // A frame around the hole, thick enough to reach every corner.
    const Painter::Scope clipped(painter, {}, 1);
    const float reach = box.size().length() + distance(box.centre(), hole.centre());
    const float radius = std::min({holeRadius, hole.size().x / 2, hole.size().y / 2});
    if (painter.clipTo(box))
        painter.roundedFrame(Painter::Contour{hole, radius, color()}.grown(reach), reach);
}

} // namespace zentiq::engine
