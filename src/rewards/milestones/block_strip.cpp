/*
 * Lays out three blocks in a clipped row over a halo and animates them by moving the whole row.
 * show fills the blocks and parks the row to the side, so it has to come before the slides.
 * slideIn stops at the first block, and slideToSecond continues to the second while focus swaps
 * which of the two is large and bright. The delays of these tweens are sums of the same two Pace
 * lengths, which keeps them in step.
 */
#include "rewards/milestones/block_strip.h"

#include "app/ui/art.h"

namespace zentiq {
namespace {

constexpr float stripHeight = 380;
/// The row is cut off at the dialog's rim, not at its padding.
constexpr Insets toTheRim = Insets::xy(4 - Gap::large, 0);
constexpr float haloSide = 780;
constexpr float blockSide = 184;
// Measured from centre to centre, so the gap between two blocks is 290 - 184 = 106.
constexpr float pitch = 290;
constexpr float rowY = -14;
/// Keeps the rays from showing through a dimmed block.
constexpr PanelStyle backingStyle{.color = palette::well, .radius = 40};
constexpr float backingInset = 5;
constexpr float lockSide = 88;
constexpr Vec2 lockOffset{24, 50};
constexpr float nextTextDrop = 58;

constexpr float outOfViewX = 900;
// The second block is at the centre of the row. Shifting the row right by one pitch therefore
// brings the first block to the middle, and no shift shows the second.
constexpr float firstInMiddleX = pitch;
constexpr float secondInMiddleX = 0;
constexpr float overshootShare = 0.7f;

constexpr float litScale = 1.5f;
constexpr float dimAlpha = 0.6f;

void makeBlockDim(BlockDummy& block) {
    block.bgImage->setColorAlpha(dimAlpha);
    block.figure().setColorAlpha(dimAlpha);
}

} // namespace

BlockStrip::BlockStrip(Color haloColor) {
    setHeight(stripHeight);
    editLayout().width = Sizing::Fill;
    add(ui::make<Halo>(haloSide, haloColor).as(halo).at(0, rowY).scale(0),
        ui::stack().fill().margin(toTheRim).clipped().with(ui::row(pitch - blockSide).as(blocksPanel).at(0, rowY)));
    // A reference to the pointer, so that building the block fills the array entry, which the next
    // statement already uses.
    for (BlockDummy*& slot : blocks) {
        blocksPanel->add(ui::make<BlockDummy>().as(slot).size(blockSide));
        slot->adopt(ui::panel(backingStyle).fill().margin(Insets::all(backingInset))).sendToBack();
    }
    block(2).add(
        ui::image(art::lock).as(lockImage_).size(lockSide).floating(Align::TopRight).at(lockOffset.x, lockOffset.y),
        ui::label("Next", style::value.colored(palette::softText))
            .as(nextText_)
            .floating(Align::Bottom)
            .at(0, -nextTextDrop));
}

void BlockStrip::show(std::array<int, 3> exponents) {
    for (size_t i = 0; i < blocks.size(); ++i)
        block(i).Set(exponents[i]);
    block(0).setScale(litScale);
    makeBlockDim(block(1));
    makeBlockDim(block(2));
    blocksPanel->setX(outOfViewX);
}

void BlockStrip::lightUp(double delay, Pace pace) {
    growIn(*halo, delay, pace.slideTime);
    halo->shine();
}

void BlockStrip::slideIn(double delay, Pace pace) {
    // The row runs from 900 past its goal to 0.7 * 290 = 203, and then settles back at 290.
    blocksPanel->tween()
        .delay(delay)
        .moveX(overshootShare * firstInMiddleX, pace.slideTime)
        .then()
        .moveX(firstInMiddleX, pace.shortTime);
}

void BlockStrip::slideToSecond(Pace pace) {
    slideIn(0, pace);
    // Waits for both moves of slideIn. With a short time of 0.2 and a slide time of 0.5, it starts
    // at 0.7 and ends at 1.2, which is Pace::secondArrival().
    blocksPanel->tween().delay(pace.slideTime + pace.shortTime).moveX(secondInMiddleX, pace.slideTime);
    focus(0, false, pace);
    focus(1, true, pace);
}

void BlockStrip::focus(size_t index, bool lit, Pace pace) {
    const double delay = pace.slideTime + pace.shortTime;
    BlockDummy& target = block(index);
    target.tween().delay(delay).scale(lit ? litScale : 1, pace.slideTime);
    // Fades the same two parts that makeBlockDim dims and not the whole block, so the backing
    // stays opaque.
    for (Node* part : std::initializer_list<Node*>{target.bgImage, &target.figure()})
        part->tween().delay(delay).colorAlpha(lit ? 1 : dimAlpha, pace.slideTime);
}

} // namespace zentiq
