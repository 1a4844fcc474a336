/*
 * Paints the ground of whole screens from shapes: a gradient, one soft light and nine faint tilted
 * squares, laid out from the node's own rectangle at each paint. `ui::backdrop` wraps the node so
 * that it floats outside its parent's flow and fills it.
 */
#include "app/ui/kit/frames.h"
#include "engine/draw/painter.h"

namespace zentiq {
namespace {

constexpr Color topColor = Color::hex(0x3A2078);
constexpr Color bottomColor = Color::hex(0x1A0E38);
constexpr Color lightColor = Color::hex(0x7B3FE4).withAlpha(0.26f);
constexpr Color squareColor = Color::hex(0xC9A8FF);
constexpr Rect light = Rect::around({0, 480}, {620, 620});
constexpr float lightSpread = 520;

struct Square {
    /// From -1 to 1 across the canvas.
    Vec2 place;
    // In canvas units, so a square keeps its size while its place follows the canvas.
    float side;
    float degrees;
};

constexpr Square squares[] = {
    {{-0.8f, 0.76f}, 210, 16},  {{0.76f, 0.85f}, 140, -20},   {{0.87f, 0.33f}, 240, -14},
    {{-0.89f, 0.1f}, 130, -24}, {{-0.72f, -0.46f}, 260, -12}, {{0.78f, -0.28f}, 130, 20},
    {{0.63f, -0.82f}, 280, 14}, {{-0.39f, -0.9f}, 110, -26},  {{0.19f, 0.93f}, 70, 10},
};

/// Drawn as shapes: a picture as large as the window would cost megabytes, and a hitch to rasterise.
class Backdrop : public Node {
    void paint(Painter& painter) const override {
        const Rect box = localRect();
        const Painter::Scope clipped(painter, {}, 1);
        // Squares near the edge reach past it and are cut here: at a half width of 540, the third
        // is centred at 469.8 and is 240 wide.
        painter.clipTo(box);
        painter.roundedRect({box, 0, topColor, bottomColor});
        painter.softShadow({light, PanelStyle::round, lightColor}, lightSpread);
        for (const Square& square : squares) {
            const Vec2 right = Vec2::atAngle(square.degrees);
            // The two axes are perpendicular and of length 1, so this turns without scaling. With
            // a `box.max` of (540, 960) the first square is centred at (-432, 729.6).
            const Painter::Scope turned(painter, {right, {-right.y, right.x}, square.place * box.max}, 1);
            painter.roundedRect({Rect::around({}, {square.side, square.side}), square.side / 4,
                                 squareColor.withAlpha(0.09f), squareColor.withAlpha(0.02f)});
        }
    }
};

} // namespace

Build<Node> ui::backdrop() {
    return Build<Node>(std::make_unique<Backdrop>()).floating().fill().catchesPointer();
}

} // namespace zentiq
