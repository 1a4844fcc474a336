/*
 * Sends a coloured streak from a merged block into the survivor, by a tween or by one pose per
 * frame. AnimationController takes a trail from the pool, starts it, then starts the survivor's
 * own animation, which alone carries the caller's completion. Each trail returns itself to the
 * pool through finish.
 */
#include "game_screen/blocks/merge_anim.h"

#include "app/event_bus.h"
#include "engine/time/routine.h"
#include "engine/widgets/builders.h"
#include "game_screen/blocks/block.h"

namespace zentiq {
namespace {

constexpr Sprite trailSprite{"blocks/trail"};
constexpr float tweenedStartY = -61.5f;
constexpr float steppedStartY = -72;
constexpr float endY = 70;
constexpr int steppedFrames = 12;

/// Unturned, the streak comes from below.
float rotationFor(const Block& survivor, const Block& merged) {
    // Columns are compared first, so rows count only within one column. With the survivor in
    // column 2, a block merged from column 1 gives -90 and one from column 3 gives 90.
    if (merged.col != survivor.col)
        return merged.col < survivor.col ? -90 : 90;
    return merged.row > survivor.row ? 180 : 0;
}

} // namespace

MergeAnim::MergeAnim(Pool<MergeAnim>& pool) : pool(pool) {
    // The margin brings the streak's head to rest on the survivor's far edge.
    add(ui::image(trailSprite).floating(Align::Top).margin({.top = endY}).as(tailImage));
    EventBusManager::subscribe(EvtType::StopMergeAnim, {this, &MergeAnim::stopMergeAnim});
}

void MergeAnim::aim(const Block& activeBlock, const Block& mergingBlock, float startY) {
    setSize(activeBlock.size());
    setWorldPosition(activeBlock.worldPosition());
    setRotation(rotationFor(activeBlock, mergingBlock));

    tailImage->setWidth(activeBlock.size().x);
    tailImage->setY(startY);
    tailImage->setColor(mergingBlock.blockTheme.bgColor);
    // This blend is set for 20 frames but the streak arrives after 10 or 12, so finish must cancel
    // it, or it would go on colouring a pooled trail.
    tailImage->tween().color(activeBlock.blockTheme.bgColor, frames(20));
}

void MergeAnim::runAnim(const Block& activeBlock, const Block& mergingBlock) {
    aim(activeBlock, mergingBlock, tweenedStartY);
    tailImage->tween().moveY(endY, frames(10)).then([this] { finish(); });
}

void MergeAnim::sprite_runAnim(const Block& activeBlock, const Block& mergingBlock) {
    aim(activeBlock, mergingBlock, steppedStartY);
    stepping = start(stepFrames());
}

Routine MergeAnim::stepFrames() {
    for (int frame = 0; frame < steppedFrames; ++frame) {
        // Dividing by 11 puts the twelfth pose exactly on the end: frame 0 gives -72, frame 11
        // gives 70, with about 12.9 between poses.
        tailImage->setY(mix(steppedStartY, endY, static_cast<float>(frame) / (steppedFrames - 1)));
        co_await nextFrame();
    }
    finish();
}

void MergeAnim::stopMergeAnim() {
    // Idle trails in the pool hear the event too, and must not be given back twice. A tweened run
    // never sets stepping, so it plays on.
    if (stepping.running())
        finish();
}

void MergeAnim::finish() {
    stepping.cancel();
    tailImage->cancelTweens();
    pool.give(*this);
}

void AnimationController::runMergeAnimation(Block& anchor, const Block& mergingBlock, Callback<> onComp) {
    trails.take(*this, trails).runAnim(anchor, mergingBlock);
    anchor.RunMergeAnim(std::move(onComp));
}

void AnimationController::sprite_runMergeAnimation(Block& anchor, const Block& mergingBlock, Callback<> onComp) {
    trails.take(*this, trails).sprite_runAnim(anchor, mergingBlock);
    anchor.sprite_RunMergeAnim(std::move(onComp));
}

} // namespace zentiq
