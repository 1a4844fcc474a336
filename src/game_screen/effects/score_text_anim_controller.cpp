/*
 * Shows score gains as floating texts. The controller takes a node from its pool for each gain,
 * the node plays its tweens, and the callback at their end gives it back for reuse.
 */
#include "game_screen/effects/score_text_anim_controller.h"

#include "app/ui/abbreviation.h"
#include "app/ui/kit/look.h"
#include "engine/widgets/builders.h"

namespace zentiq {
namespace {

constexpr TextStyle scoreStyle = style::title.outlined(0.1f, palette::darkText);
constexpr int scoreDigits = 6;
constexpr Vec2 orgPos{0, -80};
constexpr float driftX = 80;
constexpr float rise = 180;

} // namespace

class ScoreAnim : public Node {
public:
    ScoreAnim() {
        editLayout().floating = true;
        add(ui::label("", scoreStyle).floating().as(addedScoreText_2));
    }

    void run(const mpz_class& score, Vec2 world, std::function<void()> onEnd) {
        // This comes before the drift is chosen, because the drift depends on the local x that
        // results.
        setWorldPosition(world);
        // Towards the middle, so that it never leaves the display.
        const float drift = x() > 0 ? -driftX : x() < 0 ? driftX : 0;

        Label& text = *addedScoreText_2;
        text.setMarkup("+" + AbbreviationUtility::AbbreviateScore(score, scoreDigits));
        // A reused node still has the faded, shrunken and shifted state of its last run, so alpha,
        // position and scale are all set anew.
        text.setAlpha(0);
        text.setPosition(orgPos);
        text.setScale(0.5f);
        text.tween().alpha(1, frames(8));
        // Runs beside the fade-in above and lasts 5 + 4 + 3 + 3 + 54 + 10 = 79 frames.
        text.tween()
            .delay(frames(5))
            .scale(1.1f, frames(4))
            .then()
            .scale(0.9f, frames(3))
            .then()
            .scale(1, frames(3))
            .then()
            .move(orgPos + Vec2{drift, rise}, frames(54))
            .then()
            .alpha(0, frames(10))
            .scale(0, frames(10))
            .then(std::move(onEnd));
    }

private:
    Label* addedScoreText_2 = nullptr;
};

void ScoreTextAnimController::showAddedScoreAnim(const mpz_class& score, Vec2 worldPosition) {
    ScoreAnim& text = scoreAnimObjs.take(*this);
    text.run(score, worldPosition, [this, &text] { scoreAnimObjs.give(text); });
}

} // namespace zentiq
