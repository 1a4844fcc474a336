#pragma once

#include "app/common.h"
#include "engine/scene/node.h"
#include "engine/time/routine.h"

namespace zentiq {

/// An effect that is played frame by frame. A subclass poses its sprites for each frame, so that no frame needs a
/// picture of its own.
class SpriteAnimController : public Node {
public:
    struct Sequence {
        int frameCount = 1;
        double frameTime = 0.033334;
        double repeatDelay = 3.5;
        double startUpDelay = 3.5;
        bool repeatEnable = true;
        /// The frame that a stop leaves showing.
        int defaultSpriteIndex = 0;
    };

    /// One run, at once.
    static constexpr Sequence once(int frameCount, double frameTime) {
        return {.frameCount = frameCount, .frameTime = frameTime, .startUpDelay = 0, .repeatEnable = false};
    }

    /// `onComplete` is called at the end of every run. A hidden effect does not start, and a running one pauses.
    void startAnim(Callback<> onComplete);
    /// A start that is still waiting for its delay goes ahead.
    void stopAnim();
    bool isAnimRunning() const { return run.running(); }

protected:
    explicit SpriteAnimController(const Sequence& sequence);

    /// 0 is the first frame and 1 the last.
    virtual void showFrame(float progress) = 0;

private:
    void beginRunAfter(double delay);
    Routine playFrames();
    void showIndex(int index);

    Sequence sequence;
    Callback<> OnComplete;
    Task run;
};

} // namespace zentiq
