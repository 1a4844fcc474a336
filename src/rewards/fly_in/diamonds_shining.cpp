/*
 * Builds a diamond picture with a glow behind it and small stars around it, and animates both. The
 * constructor leaves the stars at scale zero, so they stay out of sight until startToShine runs.
 * It also fills starsList, which startToShine and stopAnim both walk.
 */
#include "rewards/fly_in/diamonds_shining.h"

#include "app/ui/art.h"
#include "app/ui/kit/celebration.h"

namespace zentiq {
namespace {

/// Both as shares of the diamond's side.
struct Star {
    Vec2 position;
    float side;
};

constexpr std::array<Star, 4> starPlan{{
    {{0.4f, 0.36f}, 0.36f},
    {{-0.5f, 0.1f}, 0.26f},
    {{0.26f, -0.3f}, 0.24f},
    {{-0.2f, 0.48f}, 0.2f},
}};
constexpr double starTime = 0.7;
constexpr double firstStarDelay = 0.05;
constexpr double starGap = 0.1;

/// The glow is laid out for a diamond of this side, and then scaled.
constexpr float designSide = 400;
constexpr float glowSide = 720;
constexpr double glowTurnSeconds = 20;
constexpr double glowSettleDelay = 1;
constexpr Vec2 glowRest{0, -30};

} // namespace

DiamondsShining::DiamondsShining(float side) {
    add(ui::stack().scale(side / designSide).with(ui::make<Halo>(glowSide, palette::blue).as(diamondBkRect)),
        ui::image(art::diamond).size(side).as(diamond_));
    // With a side of 200, the first star is 72 wide and sits at 80 by 72 from its anchor.
    for (const Star& star : starPlan)
        add(ui::image(art::sparkle)
                .as(starsList.emplace_back())
                .size(star.side * side)
                .floating()
                .at(star.position.x * side, star.position.y * side)
                .scale(0));
}

void DiamondsShining::startToShine() {
    // The stars start at 0.05, 0.15, 0.25 and 0.35 seconds, which keeps them out of step.
    double delay = firstStarDelay;
    for (Node* star : starsList) {
        // The endless twinkle is chained to the growth because both drive the star's scale.
        growIn(*star, delay, starTime).then([star] { star->tween().scale(0, starTime).pingPong().loop(); });
        delay += starGap;
    }
    diamondBkRect->tween().rotateBy(360, glowTurnSeconds).loop();
    after(glowSettleDelay, [this] { diamondBkRect->setPosition(glowRest); });
}

void DiamondsShining::stopAnim() {
    for (const Node* star : starsList)
        star->cancelTweens();
}

} // namespace zentiq
