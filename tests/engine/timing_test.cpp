/*
 * Pins down on which frame a wait ends, whichever way it is made. Waits runs a delayed call, a
 * routine, a tween delay and two tween changes of the same length side by side and notes the first
 * frame on which each is over, so that a difference between them shows up as well as a wrong
 * count. The later tests check that steps add up without drift and that idle time agrees with the
 * wait.
 */
#include "engine/stage_test.h"
#include "engine/time/routine.h"

namespace zentiq::engine {
namespace {

Routine waitThenMark(double length, bool* ended) {
    co_await seconds(length);
    *ended = true;
}

/// One wait of `length`, made each way that game code waits.
class Waits : public StageTest {
protected:
    // Frames are counted from 1, so 0 means not ended yet; complete() and note() both rely on
    // that.
    struct Ends {
        int delayedCall = 0;
        int routine = 0;
        int tweenDelay = 0;
        int tweenChange = 0;
        int shorterChange = 0;

        bool complete() const { return delayedCall && routine && tweenDelay && tweenChange && shorterChange; }
        bool operator==(const Ends&) const = default;
        friend void PrintTo(const Ends& ends, std::ostream* out) {
            *out << "after " << ends.delayedCall << ", routine " << ends.routine << ", delay " << ends.tweenDelay
                 << ", change " << ends.tweenChange << ", change in a longer step " << ends.shorterChange;
        }
    };

    /// The frame on which each way of waiting `length` ends.
    Ends framesToEnd(double length) {
        Node& node = root.make<Node>();
        // Both changes move x, so each needs a node of its own.
        Node& moved = root.make<Node>();
        Node& beside = root.make<Node>();
        bool called = false;
        bool resumed = false;
        bool delayed = false;
        node.after(length, [&] { called = true; });
        node.start(waitThenMark(length, &resumed));
        node.tween().delay(length).then([&] { delayed = true; });
        moved.tween().moveX(100, length);
        // Move and fade share one step that lasts 2 * length, yet the move must be over at its own
        // length.
        beside.tween().moveX(100, length).alpha(0, 2 * length);

        Ends ends;
        const auto note = [](int& at, bool done, int frame) {
            if (done && at == 0)
                at = frame;
        };
        // The limit leaves a wait that hangs at 0 instead of looping for ever; it has to stay
        // above the longest case, 3601 frames.
        for (int frame = 1; frame <= 5000 && !ends.complete(); ++frame) {
            run();
            note(ends.delayedCall, called, frame);
            note(ends.routine, resumed, frame);
            note(ends.tweenDelay, delayed, frame);
            note(ends.tweenChange, moved.x() == 100, frame);
            note(ends.shorterChange, beside.x() == 100, frame);
        }
        // Clears the nodes away, so that no tween or timer of this length runs on into the next
        // one.
        root.destroyChildren();
        return ends;
    }
};

TEST_F(Waits, AWaitEndsOnTheFirstFrameItReachesUpToTheRoundingOfWrittenTimes) {
    // At 60 frames a second 0.066668 s is 4.00008 frames and counts as 4, a rounding of the
    // written number, while 0.0667 s is 4.002 frames and ends on the fifth.
    const std::pair<double, int> cases[] = {
        // Whole numbers of frames, however they are written.
        {frames(1), 1},
        {frames(4), 4},
        {frames(12), 12},
        {frames(60), 60},
        {frames(600), 600},
        {0.066668, 4},
        {0.16667, 10},
        {0.2, 12},
        {0.11667, 7},
        {1.0 / 60, 1},
        // Lengths that are not, which end on the first frame past them.
        {0.0667, 5},
        {0.033, 2},
        {0.025, 2},
        {0.264, 16},
        {0.2001, 13},
        {frames(60.5), 61},
        {1.0001, 61},
        {60.01, 3601},
        // So long that the rounding of written times would reach past a millisecond.
        {60.002, 3601},
    };
    for (const auto& [length, frame] : cases) {
        const Ends expected{frame, frame, frame, frame, frame};
        EXPECT_EQ(framesToEnd(length), expected) << length << " s";
    }
}

TEST_F(Waits, StepsOfWholeFramesAddUpToWholeFrames) {
    Node& node = root.make<Node>();
    int rounds = 0;
    node.tween().moveX(100, frames(4)).then().moveX(0, frames(4)).then([&] { ++rounds; }).repeat(3);
    // A round is 4 + 4 frames, so three take 24. After 23 only two are complete; a frame lost or
    // gained at each step would move the third.
    run(23);
    EXPECT_EQ(rounds, 2);
    run();
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(node.isTweening());
}

TEST_F(Waits, AnIdleGameWakesOnTheFrameThatEndsTheWait) {
    Node& node = root.make<Node>();
    node.after(frames(12), [] {});
    run(11);
    // Eleven of the twelve frames have passed, so one frame is left to sleep.
    EXPECT_NEAR(stage.idleTime(), 1.0 / 60, 1e-9);
}

} // namespace
} // namespace zentiq::engine
