/*
 * Supplies the pieces of a reward screen: a dialog with a ribbon, a turning halo, a scrim that can
 * be lifted, confetti and the entrance animations. The animation helpers put a node into its start
 * state at once and then queue the tween, so nothing flashes up during a delay. Nodes grow to
 * scale 1, but dialogs grow to `dialogScale()`, which is why they have a helper of their own.
 */
#include "app/ui/kit/celebration.h"

#include "app/globals.h"
#include "app/ui/art.h"
#include "app/ui/kit/motion.h"
#include "app/ui/kit/pieces.h"

namespace zentiq {
namespace {

constexpr Sprite ribbonSprite{"celebration/ribbon"};
constexpr Vec2 ribbonSize{740, 190};
constexpr float ribbonRise = 92;
/// The flat front of the ribbon, between its tails.
constexpr Insets ribbonFront{120, 14, 120, 62};
constexpr TextStyle ribbonText = style::title.outlined(0.07f, Color::hex(0x8E1140));

constexpr std::array confettiColors{palette::gold, palette::diamond, palette::green,
                                    palette::red,  palette::amber,   white};
// The directions span 200 degrees; the drag brakes the fast start while gravity takes over.
constexpr Emitter confetti{.sprite = art::confetti,
                           .count = 70,
                           .area = {120, 120},
                           .life = {1.2f, 1.9f},
                           .speed = {600, 1700},
                           .direction = {-10, 190},
                           .size = {22, 40},
                           .spin = {-360, 360},
                           .tumble = {300, 800},
                           .gravity = 1100,
                           .drag = 2.4f,
                           .colors = confettiColors};

constexpr float glowAlpha = 0.9f;
constexpr double haloTurnSeconds = 10;
constexpr double scrimSeconds = 0.2;
constexpr float liftedScrimAlpha = 0.2f;

constexpr float foldedScale = 0.6f;
constexpr double snapSeconds = 0.3;
constexpr double springSeconds = 0.464;
constexpr double boxDelay = 0.033;
constexpr double contentDelay = 0.056;

constexpr float wiggleDegrees = -20;
constexpr double wiggleSeconds = 0.6;
constexpr double hapticDelay = 0.15;

// `outBack` overshoots the final scale before it settles. `from` is an absolute scale, not a share
// of `dialogScale()`.
void springOpen(Dialog& dialog, float from, double delay, double seconds) {
    dialog.setScale(from);
    dialog.tween().delay(delay).scale(dialogScale(), seconds).ease(ease::outBack);
}

} // namespace

// The title is left out of the spec for `Dialog`, which therefore hides its band; the ribbon shows
// it instead.
RibbonDialog::RibbonDialog(const FrameSpec& spec) : Dialog({.onClose = spec.onClose, .closeName = spec.closeName}) {
    // Keeps the content clear of the ribbon, which hangs over the top of the box: 44 + 72 = 116.
    content().editLayout().padding.top += Gap::huge;
    add(ui::image(ribbonSprite)
            .size(ribbonSize.x, ribbonSize.y)
            .floating(Align::Top)
            .at(0, ribbonRise)
            .padding(ribbonFront)
            .with(ui::label(spec.title, ribbonText).as(headline_).fill()));
}

Halo::Halo(float side, Color color) {
    setSize({side, side});
    editLayout().floating = true;
    // Light that is added to a violet ground turns grey, so the glow covers the ground first.
    add(ui::image(art::glow).fill().color(color.withAlpha(glowAlpha)), ui::rays(side, color));
}

void Halo::shine() {
    setActive(true);
    spin(*this, haloTurnSeconds);
}

Scrim::Scrim() : Panel({.color = palette::scrim}) {
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill};
    fadeIn(*this, 0, scrimSeconds);
}

void Scrim::lift() {
    // The fade in may still be running, and would otherwise pull the alpha back towards 1.
    cancelTweens();
    tween().alpha(liftedScrimAlpha, scrimSeconds);
}

Build<Particles> confettiBurst() {
    return ui::make<Particles>(confetti).floating();
}

// Sets the alpha to 0 right away, so the node is also invisible while the delay runs.
Tween fadeIn(Node& node, double delay, double seconds) {
    node.setAlpha(0);
    return node.tween().delay(delay).alpha(1, seconds);
}

Tween growIn(Node& node, double delay, double seconds) {
    node.setScale(0);
    return node.tween().delay(delay).scale(1, seconds);
}

Tween springIn(Node& node, double delay) {
    return growIn(node, delay, springSeconds).ease(ease::outBack);
}

void snapOpen(Dialog& dialog) {
    springOpen(dialog, foldedScale, 0, snapSeconds);
}

// The content is full size after 0.264 s, while the box starts at 0.056 s and settles at 0.52 s.
void unfold(Dialog& dialog) {
    springOpen(dialog, foldedScale, contentDelay, springSeconds);
    growIn(dialog.content(), 0);
}

// The content sits inside the box, so its own growth comes on top of the box's. The box starts
// 0.023 s ahead of it.
void swellOpen(Dialog& dialog) {
    springOpen(dialog, 0, boxDelay, springSeconds);
    springIn(dialog.content(), contentDelay);
}

void wiggle(Node& prize) {
    prize.tween().rotate(wiggleDegrees, wiggleSeconds).ease(ease::punch);
    prize.after(hapticDelay, [] {
        // Read when the delay is over, so a setting changed in the meantime counts.
        if (globals().gameSettings.vibrate)
            platform::Haptics::instance().play(uiGlobals().hapticType);
    });
}

} // namespace zentiq
