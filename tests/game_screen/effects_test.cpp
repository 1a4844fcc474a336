#include "engine/scene/stage.h"
#include "game_screen/effects/score_text_anim_controller.h"
#include "game_screen/effects/sprite_anim_controller.h"
#include "support/game_test.h"

namespace zentiq {
namespace {

class ElevenFrames : public SpriteAnimController {
public:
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

    wait(2.5);
    effect.stopAnim();
    EXPECT_EQ(effect.shown, 0);
    wait(10);
    EXPECT_EQ(runs, 2);
}

TEST_F(Effects, AScoreTextDriftsTowardsTheMiddleAndIsUsedAgain) {
    auto& texts = stage().canvas().make<ScoreTextAnimController>();
    for (const auto& [from, to] : {std::pair{200.0f, 120.0f}, {-200, -120}, {0, 0}}) {
        texts.showAddedScoreAnim(2048, {from, 0});
        wait(1.4);
        ASSERT_EQ(texts.children().size(), 1U);
        EXPECT_EQ(texts.children()[0]->children()[0]->worldPosition(), (Vec2{to, 100}));
    }
}

} // namespace
} // namespace zentiq
