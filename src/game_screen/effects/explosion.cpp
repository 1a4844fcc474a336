/*
 * Draws a flash, a star, a shock wave, smoke puffs and embers, all computed from the run's
 * progress alone. The Phase constants set when a change starts and ends, and showFrame() turns
 * them into alpha, scale, position and colour. The constructor creates the puffs in puffPlan's
 * order, as showFrame() pairs the two by index. The layout is a 300-unit square that onLayout()
 * scales to the box.
 */
#include "game_screen/effects/explosion.h"

#include "app/ui/art.h"
#include "engine/widgets/builders.h"
#include "game_screen/blocks/phase.h"
#include "game_screen/effects/effect_art.h"

namespace zentiq {
namespace {

constexpr int frameCount = 54;

// The pieces are laid out in a square of this side.
constexpr float side = 300;
constexpr float smokeRise = 26;
constexpr float puffSpin = 50;
constexpr int emberCount = 16;
constexpr float emberSide = 34;
constexpr float emberReach = 290;
constexpr float emberFall = 60;

constexpr Color flame = Color::hex(0xFFF08A);
constexpr Color fire = Color::hex(0xFF7A1F);
constexpr Color smoke = Color::hex(0x9A90BE);

constexpr Phase flashFall{0.05f, 0.5f};
constexpr Phase starRise{0, 0.12f};
constexpr Phase starFall{0.14f, 0.34f};
constexpr Phase wavePhase{0, 0.55f};
// The cloud is at its densest while the blocks under it are taken away.
constexpr Phase billow{0, 0.4f};
constexpr Phase heat{0.08f, 0.3f};
constexpr Phase cooling{0.3f, 0.6f};
// Ends at 0.92 so that the puff with the largest lag, 0.08, is gone exactly at progress 1. A
// larger lag would leave smoke to vanish abruptly.
constexpr Phase thinning{0.48f, 0.92f};

struct Puff {
    float degrees;
    float reach;
    float size;
    /// How far it is behind the outermost ones in cooling and thinning.
    float lag;
};

constexpr std::array<Puff, 13> puffPlan{{
    {45, 140, 140, 0},
    {135, 136, 150, 0.02f},
    {225, 142, 138, 0},
    {315, 138, 148, 0.01f},
    {2, 116, 128, 0.03f},
    {92, 118, 136, 0.01f},
    {178, 114, 126, 0.04f},
    {268, 116, 132, 0.02f},
    {25, 56, 140, 0.06f},
    {115, 60, 132, 0.05f},
    {205, 54, 144, 0.06f},
    {295, 58, 130, 0.07f},
    {0, 0, 150, 0.08f},
}};

} // namespace

Explosion::Explosion() : SpriteAnimController(once(frameCount, frames(1))) {
    add(ui::stack().floating().alpha(0).as(pieces));
    pieces->add(ui::image(art::glow).size(side * 3).color(fire).additive().as(flash),
                ui::image(art::ring).size(side * 2.4f).color(flame).as(wave));
    for (const Puff& puff : puffPlan)
        pieces->add(ui::image(art::puff).size(puff.size).as(puffs.emplace_back()));
    for (int i = 0; i < emberCount; ++i)
        pieces->add(ui::image(art::sparkle).size(emberSide).color(flame).as(embers.emplace_back()));
    pieces->add(ui::image(art::impact).size(side * 1.3f).as(star));
}

void Explosion::onLayout() {
    pieces->setScale(size().x / side);
}

void Explosion::showFrame(float progress) {
    // Hides all pieces at exactly 0 and 1, so neither end of the run shows anything.
    pieces->setAlpha(progress > 0 && progress < 1 ? 1 : 0);
    flash->setAlpha(1 - flashFall.at(progress));
    // At full size from 0.12 to 0.14, then down to nothing by 0.34.
    star->setScale(ease::outCubic(starRise.at(progress)) - ease::inQuad(starFall.at(progress)));
    wave->setScale(ease::outCubic(wavePhase.at(progress)));
    wave->setAlpha(1 - wavePhase.at(progress));

    const float spread = ease::outQuart(billow.at(progress));
    for (size_t i = 0; i < puffs.size(); ++i) {
        const Puff& plan = puffPlan[i];
        const float age = progress - plan.lag;
        const float gone = ease::inQuad(thinning.at(age));
        // Drifts out by a further quarter of its reach while thinning: a puff with reach 140 ends
        // at 175.
        puffs[i]->setPosition(Vec2::atAngle(plan.degrees) * (plan.reach * (spread + gone / 4)) +
                              Vec2{0, smokeRise * gone});
        puffs[i]->setScale(spread * (1 - gone));
        puffs[i]->setRotation((i % 2 == 0 ? puffSpin : -puffSpin) * progress);
        // The lag counts four times for heat and twice for cooling. The centre puff, with lag
        // 0.08, starts towards fire at 0.4 and towards smoke at 0.46; one with lag 0 does so at
        // 0.08 and 0.3.
        puffs[i]->setColor(mix(mix(flame, fire, heat.at(age - 3 * plan.lag)), smoke, cooling.at(age - plan.lag)));
    }

    for (size_t i = 0; i < embers.size(); ++i) {
        // Three lengths in turn, 290, 246.5 and 203, so the embers don't form one even ring.
        const float reach = emberReach * (1 - 0.15f * static_cast<float>(i % 3)) * ease::outCubic(progress);
        const Vec2 direction = Vec2::atAngle(360.0f * static_cast<float>(i) / emberCount);
        embers[i]->setPosition(direction * reach - Vec2{0, emberFall * progress * progress});
        embers[i]->setScale(1 - progress);
    }
}

} // namespace zentiq
