/*
 * Checks how tweens chain, repeat, cancel and let the game sleep, by running whole frames and
 * comparing properties with values worked out by hand. Changes chained directly share a step, and
 * then() closes the step, so what follows starts from the values found at that moment.
 */
#include "engine/stage_test.h"

namespace zentiq::engine {
namespace {

using Tweens = StageTest;

TEST_F(Tweens, StepsFollowEachOtherFromTheValueTheyFind) {
    Node& node = root.make<Node>();
    int ends = 0;
    node.tween().delay(0.1).moveX(100, 0.2).alpha(0, 0.1).then([&] { ++ends; }).moveX(0, 0.1);
    node.after(0.05, [&] { node.setX(50); });
    // Twelve frames are 0.2 s: the delay took 0.1 s, and the move is halfway from the 50 set
    // meanwhile to 100, hence 75. The shorter fade is already over.
    run(12);
    EXPECT_NEAR(node.x(), 75, 0.01);
    EXPECT_NEAR(node.alpha(), 0, 0.001);
    run(6);
    EXPECT_EQ(node.x(), 100);
    EXPECT_EQ(ends, 1);
    run(6);
    EXPECT_EQ(node.x(), 0);
    EXPECT_FALSE(node.isTweening());
}

TEST_F(Tweens, OneLongFrameRunsEveryStepAndEveryRepeat) {
    Node& node = root.make<Node>();
    int rounds = 0;
    node.tween().scale(2, 0.1).pingPong().then([&] { ++rounds; }).repeat(3);
    // One frame of 5 s has to cover three rounds there and back, calling the step's end each time,
    // and leave the scale where it began.
    stage.frame(5);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(node.scale().x, 1);
}

TEST_F(Tweens, CancellingTweensLeavesDelayedCalls) {
    Node& node = root.make<Node>();
    bool called = false;
    node.tween().moveX(100, 1);
    node.after(0.2, [&] { called = true; });
    node.cancelTweens();
    run(11);
    EXPECT_FALSE(called);
    run();
    EXPECT_TRUE(called);
    EXPECT_EQ(node.x(), 0);
}

TEST_F(Tweens, OnlyWhatCanBeSeenMovingKeepsTheGameAwake) {
    Node& node = root.make<Node>();
    node.tween().delay(2).rotateBy(360, 1).loop();
    run(60);
    // One of the two seconds of delay has passed, so the game may sleep for the other.
    EXPECT_NEAR(stage.idleTime(), 1, 0.001);
    run(70);
    EXPECT_EQ(stage.idleTime(), 0);
    // The stage is 1920 high, so the node still turns but out of sight.
    node.setY(-3000);
    EXPECT_GT(stage.idleTime(), 0.5);
    node.setActive(false);
    EXPECT_EQ(stage.idleTime(), never);
}

TEST_F(Tweens, ACurveIsFollowedAtAnEvenSpeed) {
    Node& node = root.make<Node>();
    // Three of the four points coincide, so the points alone give no even pace; half the time must
    // still mean half the way, 300 of 600.
    node.tween().moveAlong({{0, 0}, {0, 0}, {0, 0}, {600, 0}}, 1);
    run(30);
    EXPECT_NEAR(node.x(), 300, 2);
}

TEST(Ease, EveryCurveIsContinuousFromItsStartToItsEnd) {
    for (const Ease curve :
         {ease::inSine, ease::inOutQuart, ease::inBack, ease::outBack, ease::outBounce, ease::inOutElastic,
          ease::outElastic.withOvershoot(0.15f).withPeriod(0.65f), ease::punch}) {
        float last = 0;
        for (int step = 1; step <= 1000; ++step) {
            const float value = curve(static_cast<float>(step) / 1000);
            // Compares each value with the one before, starting from 0, so a jump at the very
            // start is caught too.
            ASSERT_NEAR(value, std::exchange(last, value), 0.03) << static_cast<int>(curve.curve) << " at " << step;
        }
        EXPECT_EQ(last, curve.curve == Ease::Curve::Punch ? 0 : 1);
    }
}

} // namespace
} // namespace zentiq::engine
