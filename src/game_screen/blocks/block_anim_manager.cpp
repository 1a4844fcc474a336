#include "game_screen/blocks/block_anim_manager.h"

#include "game_screen/blocks/block.h"

namespace zentiq {

void BlockDestroyAnimController::runAnim(const Block& anchorBlock, Pool<BlockDestroyAnimController>& pool) {
    // It starts with the trail, in the same frame as the merge.
    constexpr Timing timing{.frameTime = frames(1)};
    play(anchorBlock, anchorBlock.blockTheme.bgColor, timing, [this, &pool] { pool.give(*this); });
}

void BlockAnimManager::sprite_runBlockDestroyAnim(Block& anchor, const Block& /*mergingBlock*/, Callback<> onComp) {
    bursts.take(*this).runAnim(anchor, bursts);
    anchor.RunMergeAnim(std::move(onComp));
}

} // namespace zentiq
