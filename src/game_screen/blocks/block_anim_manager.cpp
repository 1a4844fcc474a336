#include "game_screen/blocks/block_anim_manager.h"

#include "game_screen/blocks/block.h"

namespace zentiq {

void BlockDestroyAnimController::runAnim(const Block& anchorBlock, Pool<BlockDestroyAnimController>& pool) {
    // Nothing flies until the trail has struck.
    constexpr Timing timing{.delay = frames(6), .frameTime = frames(1)};
    play(anchorBlock, anchorBlock.blockTheme.bgColor, timing, [this, &pool] { pool.give(*this); });
}

void BlockAnimManager::sprite_runBlockDestroyAnim(Block& anchor, const Block& /*mergingBlock*/, Callback<> onComp) {
    bursts.take(*this).runAnim(anchor, bursts);
    anchor.RunMergeAnim(std::move(onComp));
}

} // namespace zentiq
