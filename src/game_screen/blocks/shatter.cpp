/*
 * Plays a burst whose every pose is computed from one progress value between 0 and 1. play fits
 * the effect to the block, colours the pieces and tweens that value through show, then calls the
 * caller's end function. The pieces are built once and reused by each run.
 */
#include "game_screen/blocks/shatter.h"

#include "app/ui/art.h"
#include "engine/widgets/builders.h"
#include "game_screen/blocks/block.h"
#include "game_screen/blocks/phase.h"

namespace zentiq {
namespace {

constexpr Sprite waveSprite{"blocks/shock_wave"};
constexpr Sprite shardSprite{"blocks/shard"};
constexpr int frameCount = 27;

// The pieces are laid out around a block of this side.
constexpr float blockSide = 100;
constexpr float sizeInBlocks = 4.26f;
constexpr float startRadius = 45;
constexpr float flashSize = 290;
constexpr float waveReach = 2.3f;
constexpr float shardSpin = 200;
constexpr float shardFall = 34;
constexpr float turnPerRun = 17;

constexpr Phase flashRise{0, 0.1f};
constexpr Phase flashFall{0.2f, 0.75f};
constexpr Phase wavePhase{0, 0.75f};
constexpr Phase sparkPhase{0.15f, 1};

struct Piece {
    float degrees;
    float reach;
    float size;
};

constexpr std::array<Piece, 10> shardPlan{{
    {12, 165, 30},
    {44, 128, 20},
    {83, 180, 27},
    {118, 136, 22},
    {152, 172, 32},
    {191, 130, 19},
    {222, 162, 28},
    {259, 122, 21},
    {297, 158, 31},
    {333, 126, 18},
}};

constexpr std::array<Piece, 5> sparkPlan{
    {{28, 118, 46}, {101, 112, 34}, {168, 124, 42}, {240, 108, 32}, {315, 128, 38}}};

// Pieces start on a ring of radius 45, not at the centre, and slow down as they go. For a reach of
// 165, t = 0.5 eases to 0.875 and gives a distance of 150.
Vec2 flown(const Piece& piece, float turn, float t) {
    return Vec2::atAngle(piece.degrees + turn) * mix(startRadius, piece.reach, ease::outCubic(t));
}

} // namespace

Shatter::Shatter() {
    add(ui::stack().floating().alpha(0).as(pieces));
    pieces->add(ui::image(art::glow).size(flashSize).as(flash), ui::image(waveSprite).size(blockSide).as(wave));
    for (const Piece& shard : shardPlan)
        pieces->add(ui::image(shardSprite).size(shard.size).as(shards.emplace_back()));
    for (const Piece& spark : sparkPlan)
        pieces->add(ui::image(art::sparkle).size(spark.size).as(sparks.emplace_back()));
}

void Shatter::play(const Block& block, Color color, Timing timing, std::function<void()> onEnd) {
    bringToFront();
    cover(block);
    // The step grows with the number of siblings, this one included: among three children it adds
    // 51 degrees, among four 68.
    turn = std::fmod(turn + turnPerRun * static_cast<float>(parent()->children().size()), 360.0f);
    flash->setColor(color.lighter(0.45f));
    wave->setColor(color.lighter(0.35f));
    for (Node* shard : shards)
        shard->setColor(color);

    // Blanks the pose of an interrupted run, which would otherwise stand still on screen through
    // the new delay.
    show(0);
    cancelTweens();
    // The 27 poses have 26 gaps between them, so at one frame each the run lasts 26 frames after
    // the delay.
    tween()
        .delay(timing.delay)
        .value(0, 1, (frameCount - 1) * timing.frameTime, [this](float t) { show(t); })
        .then(std::move(onEnd));
}

void Shatter::cover(const Block& block) {
    // The board may be scaled where this effect's parent is not.
    const float side = block.size().x * block.parent()->worldScale().x / parent()->worldScale().x;
    // With a block 150 wide, its parent's world scale 0.8 and this parent's 1, side is 120: the
    // node becomes 511.2 square and the pieces scale by 1.2.
    setSize(Vec2{side, side} * sizeInBlocks);
    pieces->setScale(side / blockSide);
    setWorldPosition(block.worldPosition());
}

void Shatter::show(float progress) {
    // Both ends are excluded because at 0 the shards already stand at full size on their starting
    // ring.
    pieces->setAlpha(progress > 0 && progress < 1 ? 1 : 0);

    // It hides the grey that the survivor passes through between two opposite colours.
    flash->setAlpha(flashRise.at(progress) - flashFall.at(progress));

    const float spread = wavePhase.at(progress);
    wave->setScale(mix(1, waveReach, ease::outCubic(spread)));
    wave->setAlpha(ease::inQuad(1 - spread));

    for (size_t i = 0; i < shards.size(); ++i) {
        // The drop grows with the square of progress, so shards fly out first and sag later: 8.5
        // at half time, 34 at the end.
        shards[i]->setPosition(flown(shardPlan[i], turn, progress) - Vec2{0, shardFall * progress * progress});
        shards[i]->setRotation(shardPlan[i].degrees + (i % 2 == 0 ? shardSpin : -shardSpin) * progress);
        shards[i]->setScale(1 - ease::inQuad(progress));
    }

    const float glint = sparkPhase.at(progress);
    for (size_t i = 0; i < sparks.size(); ++i) {
        sparks[i]->setPosition(flown(sparkPlan[i], turn, glint));
        // A parabola that is 0 at both ends and 1 in the middle, so sparks are largest at progress
        // 0.575 and unseen before 0.15.
        sparks[i]->setScale(4 * glint * (1 - glint));
    }
}

} // namespace zentiq
