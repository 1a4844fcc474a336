/*
 * Animates two copies of a block that part, circle once and collide, as a function of progress
 * from 0 to 1. The constructor builds the pieces, setValue() gives them their exponent and colour,
 * and onLayout() scales them to the box. showFrame() reads the node's colour anew each time, so a
 * changed colour shows from the next frame on.
 */
#include "game_screen/effects/doubling_burst.h"

#include "app/ui/art.h"
#include "engine/widgets/builders.h"
#include "game_screen/blocks/block_dummy.h"
#include "game_screen/blocks/phase.h"
#include "game_screen/effects/effect_art.h"

namespace zentiq {
namespace {

constexpr int frameCount = 46;

// The pieces are laid out around a block of this side.
constexpr float blockSide = 100;
constexpr float side = blockSide * DoublingBurst::sizeInBlocks;
constexpr float orbitRadius = 66;
constexpr float twinScale = 0.86f;
constexpr int sparkCount = 10;
constexpr float sparkSide = 38;

constexpr Phase parting{0, 0.25f};
constexpr Phase orbit{0.15f, 0.85f};
constexpr Phase joining{0.72f, 1};
constexpr Phase gathering{0.3f, 1};

} // namespace

DoublingBurst::DoublingBurst() : SpriteAnimController(once(frameCount, frames(1))) {
    add(ui::stack().floating().alpha(0).as(pieces));
    pieces->add(ui::image(art::glow).size(side * 1.5f).additive().as(glow), ui::image(art::ring).size(side).as(wave));
    for (BlockDummy*& twin : twins)
        pieces->add(ui::make<BlockDummy>().size(blockSide).as(twin));
    for (int i = 0; i < sparkCount; ++i)
        pieces->add(ui::image(art::sparkle).size(sparkSide).as(sparks.emplace_back()));
}

void DoublingBurst::setValue(int exp) {
    for (BlockDummy* twin : twins)
        twin->Set(exp);
    // Set before showFrame(0), which tints the pieces with color(). That call also makes the first
    // frame visible, with both twins at the centre.
    setColor(twins[0]->blockTheme.bgColor);
    showFrame(0);
}

void DoublingBurst::onLayout() {
    // A box 429 wide gives 429 / 286 = 1.5, so a twin's 100 units become 150.
    pieces->setScale(size().x / side);
}

void DoublingBurst::showFrame(float progress) {
    pieces->setAlpha(progress < 1 ? 1 : 0);
    // 0 at both ends and 1 in between. Halfway, the orbit has made half a turn, which puts one
    // twin at (-66, 0) and the other at (66, 0), each at 0.86 scale.
    const float apart = ease::outBack(parting.at(progress)) - ease::inBack(joining.at(progress));
    Vec2 offset = Vec2::atAngle(-360 * ease::inOutSine(orbit.at(progress))) * (orbitRadius * apart);
    for (BlockDummy* twin : twins) {
        twin->setPosition(std::exchange(offset, -offset));
        twin->setScale(mix(1, twinScale, apart));
        twin->bgImage->setColor(color());
    }

    glow->setColor(color().withAlpha(parting.at(progress)));
    const float gathered = gathering.at(progress);
    // Peaks at 1 when gathered is 0.5, at progress 0.65.
    const float brightness = 4 * gathered * (1 - gathered);
    wave->setColor(color().lighter(0.5f).withAlpha(brightness));
    wave->setScale(1.2f - ease::inQuad(gathered));
    for (size_t i = 0; i < sparks.size(); ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / sparkCount - 90 * gathered;
        sparks[i]->setPosition(Vec2::atAngle(degrees) * (side * 0.6f * (1 - ease::inQuad(gathered))));
        sparks[i]->setScale(brightness);
    }
}

} // namespace zentiq
