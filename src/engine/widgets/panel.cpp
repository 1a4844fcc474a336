#include "engine/widgets/panel.h"

#include "engine/draw/painter.h"

namespace zentiq::engine {
namespace {

constexpr float lipDarkness = 0.3f;
constexpr float shadowAlpha = 0.45f;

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

    if (style_.shadow > 0) {
        const Vec2 drop{0, -style_.shadow / 3};
        painter.softShadow({{box.min + drop, box.max + drop}, style_.radius, black.withAlpha(shadowAlpha * fill.a)},
                           style_.shadow);
    }
    if (style_.lip > 0)
        painter.roundedRect({box, style_.radius, fill.darker(lipDarkness)});
    const Rect face = box.inset({.bottom = style_.lip});
    painter.roundedRect({face, style_.radius, fill.lighter(style_.sheen), fill});
    if (style_.border > 0)
        painter.roundedFrame({face, style_.radius, style_.borderColor.withAlpha(style_.borderColor.a * fill.a)},
                             style_.border);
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
