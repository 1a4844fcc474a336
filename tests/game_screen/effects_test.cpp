/*
 * Samples three timed effects on the canvas at moments worked out from their delays and run
 * lengths. The first two repeat until stopped, and their tests also hide or restart them partway;
 * the score text runs once per call.
 */
#include "engine/scene/stage.h"
#include "game_screen/effects/ripple_effect_controller.h"
#include "game_screen/effects/score_text_anim_controller.h"
#include "game_screen/effects/sprite_anim_controller.h"
#include "support/game_test.h"

namespace zentiq {
namespace {

class ElevenFrames : public SpriteAnimController {
public:
    // Eleven frames make ten steps of progress. At 1.55 s the start delay has used 1 s, and five
    // steps of 0.1 s give 0.5.
    ElevenFrames() : SpriteAnimController({.frameCount = 11, .frameTime = 0.1, .repeatDelay = 2, .startUpDelay = 1}) {}

    float shown = -1;

protected:
    void showFrame(float progress) override { shown = progress; }
};

using Effects = GameTest;

TEST_F(Effects, ASequencePausesWhileHiddenAndReportsEveryRun) {
    auto& effect = stage().canvas().make<ElevenFrames>();
    int runs = 0;
    effect.startAnim({&owner, [&] { ++runs; }});
    wait(1.55);
    effect.setActive(false);
    wait(3);
    EXPECT_FLOAT_EQ(effect.shown, 0.5f);

    effect.setActive(true);
    wait(0.6);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(effect.shown, 1);
    wait(3);
    EXPECT_EQ(runs, 2);

    // This lands inside the third run, so stopping goes back to progress 0 without reporting that
    // run.
    wait(2.5);
    effect.stopAnim();
    EXPECT_EQ(effect.shown, 0);
    wait(10);
    EXPECT_EQ(runs, 2);
}

TEST_F(Effects, ARippleGrowsWhileItFadesOverAndOverUntilStopped) {
    auto& ring = stage().canvas().make<RippleEffectController>();
    ring.startAnim(0.5);
    wait(0.4);
    EXPECT_EQ(ring.scale().x, 0);
    wait(1.1);
    EXPECT_NEAR(ring.scale().x, 0.75f, 0.03f);
    EXPECT_NEAR(ring.color().a, 0.25f, 0.03f);

    // The samples fit a two-second ripple with scale 1 - (1 - t)². One second in, t is 0.5 and the
    // scale 0.75; at 2.5 s the second ripple has t at 0.25, giving 0.44. A restart here would have
    // given 0.94.
    ring.startAnim(0);
    wait(1.5);
    EXPECT_NEAR(ring.scale().x, 0.44f, 0.03f) << "a start while it runs changes nothing, and the ring begins again";
    EXPECT_NEAR(ring.color().a, 0.56f, 0.03f);

    ring.stopAnim();
    wait(3);
    EXPECT_EQ(ring.scale().x, 0);
    ring.setActive(false);
    ring.startAnim(0);
    ring.setActive(true);
    wait(1);
    EXPECT_EQ(ring.scale().x, 0) << "a hidden ring does not start";

    ring.startAnim(1);
    ring.stopAnim();
    wait(2);
    EXPECT_EQ(ring.scale().x, 0) << "a stop also ends the wait before the first ripple";
}

TEST_F(Effects, AScoreTextDriftsTowardsTheMiddleAndIsUsedAgain) {
    auto& texts = stage().canvas().make<ScoreTextAnimController>();
    // Each text ends 80 nearer the middle and 100 higher, and one starting in the middle keeps its
    // x.
    for (const auto& [from, to] : {std::pair{200.0f, 120.0f}, {-200, -120}, {0, 0}}) {
        texts.showAddedScoreAnim(2048, {from, 0});
        wait(1.4);
        ASSERT_EQ(texts.children().size(), 1U);
        EXPECT_EQ(texts.children()[0]->children()[0]->worldPosition(), (Vec2{to, 100}));
    }
}

} // namespace
} // namespace zentiq
