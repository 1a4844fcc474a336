#pragma once

#include "game_screen/blocks/shatter.h"

namespace zentiq {

/// The hammer's burst: slower than a merge's, and at once, because no trail leads up to it.
class SmashAnim : public Shatter {
public:
    SmashAnim() { editLayout().floating = true; }

    /// `color` is the block's from before the blow.
    void runAnim(const Block& block, Color color, Callback<> onCompletion);
    void OnSmashAnimCompEvent() { onCompAction(); }

private:
    Callback<> onCompAction;
};

} // namespace zentiq
