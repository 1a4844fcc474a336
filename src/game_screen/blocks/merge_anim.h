#pragma once

#include "app/common.h"
#include "engine/scene/pool.h"

namespace zentiq {

class Block;

/// The streak that a merged-away block leaves as it shoots into the survivor.
class MergeAnim : public Node {
public:
    /// It goes back to `pool` whenever a run ends.
    explicit MergeAnim(Pool<MergeAnim>& pool);

    void runAnim(const Block& activeBlock, const Block& mergingBlock);
    /// Steps through its poses a frame at a time, and can be cut short by `EvtType::StopMergeAnim`.
    void sprite_runAnim(const Block& activeBlock, const Block& mergingBlock);
    void stopMergeAnim();

    Node* tailImage = nullptr;

private:
    void aim(const Block& activeBlock, const Block& mergingBlock, float startY);
    Routine stepFrames();
    void finish();

    Pool<MergeAnim>& pool;
    Task stepping;
};

/// Holds the merge trails. It belongs just behind the blocks, at their scale.
class AnimationController : public Node, public Instance<AnimationController> {
public:
    /// `anchor` is the survivor, which has its new value already and plays its own merge animation.
    void runMergeAnimation(Block& anchor, const Block& mergingBlock, Callback<> onComp = {});
    void sprite_runMergeAnimation(Block& anchor, const Block& mergingBlock, Callback<> onComp = {});

private:
    Pool<MergeAnim> trails;
};

} // namespace zentiq
