/*
 * Keeps the caller's completion before starting the burst, whose end then calls it through
 * OnSmashAnimCompEvent.
 */
#include "game_screen/blocks/smash_anim.h"

namespace zentiq {

void SmashAnim::runAnim(const Block& block, Color color, Callback<> onCompletion) {
    onCompAction = std::move(onCompletion);
    play(block, color, {.frameTime = frames(1.5)}, [this] { OnSmashAnimCompEvent(); });
}

} // namespace zentiq
