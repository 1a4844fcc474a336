/*
 * Plays an effect as a coroutine: a start waits out its delay, the routine turns the time played
 * into a frame index, and the subclass gets that index as progress from 0 to 1. A repeating
 * sequence queues its next run itself.
 */
#include "game_screen/effects/sprite_anim_controller.h"

#include "engine/time/timeline.h"

namespace zentiq {

SpriteAnimController::SpriteAnimController(const Sequence& sequence) : sequence(sequence) {
    editLayout().floating = true;
}

void SpriteAnimController::startAnim(Callback<> onComplete) {
    OnComplete = std::move(onComplete);
    beginRunAfter(sequence.startUpDelay);
}

void SpriteAnimController::stopAnim() {
    run.cancel();
    showIndex(sequence.defaultSpriteIndex);
}

void SpriteAnimController::beginRunAfter(double delay) {
    after(delay, [this] {
        // Checked when the delay ends, not at the call, so a start that comes due during a run is
        // dropped.
        if (activeInHierarchy() && !isAnimRunning())
            run = start(playFrames());
    });
}

Routine SpriteAnimController::playFrames() {
    showIndex(0);
    // A slow display drops frames, and the run keeps its length.
    double played = 0;
    for (int index = 0; index < sequence.frameCount - 1;) {
        const double before = Timeline::instance().now();
        co_await seconds(sequence.frameTime);
        // Hidden time is not added to `played`, so the run resumes at the frame where it paused.
        if (!activeInHierarchy())
            continue;
        played += Timeline::instance().now() - before;
        index = std::min(static_cast<int>(std::lround(played / sequence.frameTime)), sequence.frameCount - 1);
        showIndex(index);
    }
    if (sequence.repeatEnable)
        beginRunAfter(sequence.repeatDelay);
    OnComplete();
}

void SpriteAnimController::showIndex(int index) {
    // The lower bound of 1 keeps a sequence of a single frame from dividing by zero.
    showFrame(static_cast<float>(index) / static_cast<float>(std::max(sequence.frameCount - 1, 1)));
}

} // namespace zentiq
