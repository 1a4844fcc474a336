/*
 * Draws a crown and four looping stars, all invisible until asked for. Running and held are
 * separate flags: stars twinkle only while running and not held. The crown image is independent of
 * both.
 */
#include "game_screen/blocks/crown.h"

#include "app/ui/art.h"
#include "engine/widgets/builders.h"

#include <utility>

namespace zentiq {
namespace {

struct Star {
    Vec2 position;
    float size;
    /// Each has a pace of its own, so that they never fall into step.
    double twinkleTime;
};

constexpr float crownSize = 104;
// Low enough to stay in the gap under the next row.
constexpr Vec2 crownPosition{0, 130};
constexpr Color starlight = Color::hex(0xFFF6C8);
constexpr std::array<Star, 4> starPlan{{
    {{-76, 132}, 56, 0.7},
    {{74, 146}, 44, 0.9},
    {{112, 98}, 52, 1.15},
    {{-114, 88}, 38, 0.55},
}};

} // namespace

Crown::Crown() {
    add(ui::image(art::crown).size(crownSize).at(crownPosition.x, crownPosition.y).color(clearWhite).as(crownImg));
    for (const Star& star : starPlan)
        add(ui::image(art::sparkle)
                .size(star.size)
                .at(star.position.x, star.position.y)
                .color(starlight)
                .scale(0)
                .as(stars.emplace_back()));
}

void Crown::startStars() {
    if (std::exchange(starsRunning_, true))
        return;
    // Held stars are shown too, at full size and still, until they are let go.
    for (Node* star : stars)
        star->setScale(1);
    if (!starsHeld)
        twinkle();
}

void Crown::twinkle() {
    for (size_t i = 0; i < stars.size(); ++i) {
        // A hold can stop a star at any size, so each loop starts again from full size to keep its
        // whole swing.
        stars[i]->setScale(1);
        stars[i]->tween().scale(0, starPlan[i].twinkleTime).ease(ease::inSine).pingPong().loop();
    }
}

void Crown::holdStars(bool held) {
    // The flag is stored even when no stars run, so a later startStars obeys a hold set before it.
    if (std::exchange(starsHeld, held) == held || !starsRunning_)
        return;
    if (!held)
        return twinkle();
    for (Node* star : stars)
        star->cancelTweens();
}

void Crown::stopStars() {
    if (!std::exchange(starsRunning_, false))
        return;
    for (Node* star : stars) {
        star->cancelTweens();
        star->setScale(0);
    }
}

void Crown::onActiveChanged(bool activeInHierarchy) {
    // Coming back into view does not restart the stars; startStars has to be called again.
    if (!activeInHierarchy)
        stopStars();
}

} // namespace zentiq
