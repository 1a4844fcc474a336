/*
 * Builds and animates a pair of blocks joined by an arrow: the current one, and the prize one
 * exponent higher. The constructor lays out all the parts and hides the halo, the frame and the
 * crown; present() then fills in both blocks and starts one of two entrances. Both entrances end
 * in gleam(), the sweep of shine followed by a flash of the star. The plain one runs it once,
 * while the flipping one repeats it with the arrow until starHasFlashed is set.
 */
#include "rewards/milestones/double_up_showcase.h"

#include "app/ui/art.h"

namespace zentiq {
namespace {

constexpr Sprite goldSprite{"celebration/gold_frame"};
constexpr Sprite shineSprite{"celebration/shine"};
constexpr float showcaseHeight = 400;
constexpr float currentSide = 196;
constexpr float prizeSide = 250;
constexpr float goldSide = 274;
constexpr float haloSide = 540;
constexpr float arrowWidth = 120;
constexpr float crownSide = 116;
constexpr float crownRise = 82;
constexpr float starSide = 76;
/// Keeps the shine off the block's round corners and its lip.
constexpr Insets blockFace{18, 16, 18, 36};

constexpr double currentDelay = 0.1;
constexpr double prizeDelay = 0.12;

constexpr float flippingScale = 1.6f;
constexpr float flippedScale = 1.2f;
// Counted from the start of the entrance: 0.12 + 0.464 = 0.584 s at the large scale before the
// prize bounces down to its final one.
constexpr double flipHoldSeconds = prizeDelay + 0.464;
constexpr double bounceSeconds = 1;
constexpr double goldDelay = 0.25;
constexpr double flipSeconds = 0.675;
constexpr double figureDelay = 0.375;

constexpr double arrowFillSeconds = frames(3);
constexpr double arrowRoundSeconds = 1.75;
constexpr float shineTravel = 300;
constexpr double shineDelay = 0.25;
constexpr double plainSweepSeconds = 1;
constexpr double flipSweepSeconds = 1.5;
constexpr double starSeconds = 1.5;
constexpr float starFlashScale = 1.3f;
constexpr double starShrinkSeconds = 0.5;

} // namespace

DoubleUpShowcase::DoubleUpShowcase() {
    editLayout() = {.flow = Flow::Row, .gap = Gap::medium};
    editLayout().margin.top = Gap::large;
    setHeight(showcaseHeight);
    add(ui::make<BlockDummy>().as(currentBlock).size(currentSide),
        ui::image(celebrationArt::arrow).as(arrow).width(arrowWidth),
        ui::stack()
            .margin(Insets::xy(Gap::large, 0))
            .with(
                ui::make<Halo>(haloSide).as(halo).hidden(),
                ui::stack().as(prize).size(prizeSide).with(
                    ui::image(goldSprite).as(gold).size(goldSide).floating().hidden(),
                    ui::make<BlockDummy>().as(x2Block).fill(),
                    ui::stack().fill().margin(blockFace).clipped().with(
                        ui::image(shineSprite).as(shinner).at(-shineTravel, 0)),
                    ui::image(art::crown).as(crownImage).size(crownSide).floating(Align::Top).at(0, crownRise).hidden(),
                    ui::image(art::sparkle)
                        .as(star)
                        .size(starSide)
                        .floating(Align::TopRight)
                        .at(Gap::medium, Gap::medium))));
}

// With blockExp 5 the blocks show exponents 5 and 6. Both must be set before the entrance starts,
// because the flip reads its colours from them.
void DoubleUpShowcase::present(int blockExp, Entrance entrance) {
    currentBlock->Set(blockExp);
    x2Block->Set(blockExp + 1);
    springIn(*currentBlock, currentDelay);
    if (entrance == Entrance::Flip)
        enterFlipping(blockExp);
    else
        enterPlainly();
}

void DoubleUpShowcase::enterPlainly() {
    fadeIn(*arrow, prizeDelay);
    springIn(*prize, prizeDelay).then([this] {
        halo->shine();
        wiggle(*prize);
        gleam(plainSweepSeconds, [] {});
    });
}

void DoubleUpShowcase::enterFlipping(int blockExp) {
    prize->setScale(flippingScale);
    prize->tween().delay(flipHoldSeconds).scale(flippedScale, bounceSeconds).ease(ease::outBounce);
    // Due at 0.584 + 0.25 = 0.834 s, after the turn has ended at 0.675 s, so the frame and crown
    // join a block that already faces front.
    after(flipHoldSeconds + goldDelay, [this] {
        gold->setActive(true);
        crownImage->setActive(true);
        halo->shine();
    });
    changeSprites(blockExp);
    animateArrow();
}

void DoubleUpShowcase::changeSprites(int blockExp) {
    // Copied before the next line sets x2Block with the other theme. The timer below captures the
    // copy by value, since it runs long after this method has returned.
    const BlockTheme doubled = x2Block->blockTheme;
    x2Block->Set(blockExp + 1, currentBlock->blockTheme, true);
    prize->setTilt({0, 180});
    prize->tween().tilt({}, flipSeconds);
    // The colours change while it is seen edge on.
    after(flipSeconds / 2, [this, blockExp, doubled] { x2Block->Set(blockExp + 1, doubled, true); });
    after(figureDelay, [this, blockExp] { x2Block->Set(blockExp + 1); });
}

// Plays one round and starts the next unless the star has flashed. The first gleam reports its
// flash after 0.25 + 1.5 + 1.5 = 3.25 s. The check 1.75 s after that gleam began comes too early,
// and the next one, past 3.5 s, finds the flag set, so the arrow fills twice.
void DoubleUpShowcase::animateArrow() {
    const auto fill = [this](float share) {
        arrow->setFill(Image::Fill::Horizontal, share);
        arrow->setAlpha(share);
    };
    // Empties the arrow at once, so that a repeated round does not begin with the full arrow of
    // the last one.
    fill(0);
    arrow->tween()
        .value(0, 1, arrowFillSeconds, fill)
        .then([this] {
            gleam(flipSweepSeconds, [this] {
                starHasFlashed = true;
                star->tween().scale(0, starShrinkSeconds);
            });
        })
        .delay(arrowRoundSeconds)
        .then([this] {
            if (!starHasFlashed)
                animateArrow();
        });
}

void DoubleUpShowcase::gleam(double sweepSeconds, std::function<void()> onStarFlashed) {
    shinner->tween().delay(shineDelay).moveX(shineTravel, sweepSeconds).then([this, onStarFlashed] {
        // Back to the starting side while the star flashes, or the next sweep would have no way to
        // travel.
        shinner->setX(-shineTravel);
        star->tween()
            .rotateBy(180, starSeconds)
            .scale(starFlashScale, starSeconds)
            .ease(ease::punch)
            .then(onStarFlashed);
    });
}

} // namespace zentiq
