/*
 * Draws the move a tutorial step asks for, as dots leading to a framed cell, and repeats it with a
 * moving hand that carries a ghost block. show() keeps a pointer to the step, draws the way once
 * and starts a routine that plays the hand's rounds. The hand can be stopped and restarted on its
 * own while the way stays, until hide() clears both and forgets the step.
 */
#include "game_screen/tutorial/tutorial_hint.h"

#include "app/ui/art.h"
#include "app/ui/kit/look.h"
#include "core/board_geometry.h"
#include "engine/widgets/builders.h"
#include "game_screen/blocks/block_dummy.h"
#include "game_screen/tutorial/tutorial_script.h"

namespace zentiq {
namespace {

constexpr double firstRoundDelay = 1;
constexpr double roundSeconds = 4.5;
constexpr double fadeSeconds = 0.3;
constexpr double rippleSeconds = 0.6;
constexpr float rippleScale = 2;
constexpr float ghostAlpha = 0.6f;

constexpr float handSide = 200;
/// Puts the fingertip just under the ghost's figure.
constexpr Vec2 handOffset{50, -120};
constexpr int dotsPerCell = 5;
constexpr float dotSide = 16;
constexpr float frameOverhang = 9;

} // namespace

TutorialHint::TutorialHint(const BoardGeometry& geometry) : geometry(geometry) {
    const float side = geometry.blockSize();
    add(ui::stack().as(way).floating(),
        ui::panel({.radius = PanelStyle::round, .border = 6, .hollow = true}).as(ripple).size(side).alpha(0),
        ui::stack().as(hand).hidden().with(
            ui::make<BlockDummy>().as(dummyBlock).size(side).alpha(ghostAlpha),
            ui::image(art::hand).size(handSide).floating().at(handOffset.x, handOffset.y)));
}

// The step is kept by pointer, not copied, so it must outlive the hint's display. hide() comes
// first to remove the dots and the hand of an earlier step.
void TutorialHint::show(const TutorialStep& shown, int exp) {
    hide();
    step = &shown;
    dummyBlock->Set(exp);
    markWay();
    way->setAlpha(0);
    way->tween().delay(firstRoundDelay).alpha(1, fadeSeconds);
    startHand();
}

void TutorialHint::hide() {
    stopHand();
    way->cancelTweens();
    way->destroyChildren();
    // With no step set, a later startHand() leaves the hand hidden.
    step = nullptr;
}

void TutorialHint::markWay() {
    const Vec2 origin = geometry.centreOf(step->start);
    const Vec2 goal = geometry.centreOf(step->path.back().to);
    const float frameSide = geometry.blockSize() + 2 * frameOverhang;
    way->add(ui::panel({.color = palette::gold, .radius = frameSide / 4.5f, .border = 6, .hollow = true})
                 .size(frameSide)
                 .at(goal.x, goal.y));

    Vec2 from = origin;
    for (const auto& leg : step->path) {
        const Vec2 to = geometry.centreOf(leg.to);
        // Rounding the length to whole cells absorbs float error: a leg of two cells gets 2 * 5 =
        // 10 dots.
        const float dots = std::round(distance(from, to) / geometry.distanceBwBlocks()) * dotsPerCell;
        // Counting starts at 1 because a leg's first point is the last one of the leg before. Dots
        // within half a frame of the start or the goal are left out, which keeps the block and the
        // frame clear.
        for (float dot = 1; dot <= dots; ++dot)
            if (const Vec2 at = mix(from, to, dot / dots);
                std::min(distance(at, origin), distance(at, goal)) > frameSide / 2)
                way->add(ui::panel({.color = palette::gold, .radius = PanelStyle::round}).size(dotSide).at(at.x, at.y));
        from = to;
    }
}

void TutorialHint::startHand() {
    stopHand();
    if (step)
        handAnimCoroutine = start(moveHand());
}

// Cancelling the routine alone is not enough: the tweens it started would go on moving the hand.
void TutorialHint::stopHand() {
    handAnimCoroutine.cancel();
    hand->cancelTweens();
    hand->setActive(false);
    ripple->cancelTweens();
    ripple->setAlpha(0);
}

// Plays a round every 4.5 s after a first wait of 1 s. A path of 0.6 + 0.3 + 0.3 s plus the fade
// of 0.3 s ends after 1.5 s and leaves 3 s of rest. The routine reads step anew in each round, so
// it must be cancelled before step is cleared, as hide() does.
Routine TutorialHint::moveHand() {
    co_await seconds(firstRoundDelay);
    while (true) {
        // The last round left both nodes transparent, the ripple enlarged and the hand at the
        // goal, so everything is reset.
        for (Node* node : {hand, ripple}) {
            node->setPosition(geometry.centreOf(step->start));
            node->setScale(1);
            node->setAlpha(1);
            node->setActive(true);
        }
        ripple->tween().scale(rippleScale, rippleSeconds).ease(ease::outQuad).alpha(0, rippleSeconds);
        Tween drag = hand->tween();
        for (const auto& leg : step->path)
            drag.move(geometry.centreOf(leg.to), leg.seconds).then();
        drag.alpha(0, fadeSeconds).then([this] { hand->setActive(false); });
        co_await seconds(roundSeconds);
    }
}

} // namespace zentiq
