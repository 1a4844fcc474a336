#pragma once

#include "engine/scene/pool.h"
#include "game_screen/blocks/shatter.h"

namespace zentiq {

/// The burst over the survivor of a merge.
class BlockDestroyAnimController : public Shatter {
public:
    /// Goes back to `pool` when it ends.
    void runAnim(const Block& anchorBlock, Pool<BlockDestroyAnimController>& pool);
};

/// Holds the bursts. It belongs in front of the blocks.
class BlockAnimManager : public Node, public Instance<BlockAnimManager> {
public:
    /// `anchor` is the survivor, which has its new value already and plays its own merge animation.
    void sprite_runBlockDestroyAnim(Block& anchor, const Block& mergingBlock, Callback<> onComp = {});

private:
    Pool<BlockDestroyAnimController> bursts;
};

} // namespace zentiq
