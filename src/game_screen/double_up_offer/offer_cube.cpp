/*
 * Draws a copy of a block that tips back to reveal the doubled value on a strip growing at its
 * bottom. cover() copies the look of a block and resets the pose; showFlipFrame() then takes
 * frames 0 to flipFrames - 1. Each pose is computed from the frame number alone, so frames may be
 * shown in any order. The outline and the glint are left to the caller, through public pointers.
 */
#include "game_screen/double_up_offer/offer_cube.h"

#include "app/ui/abbreviation.h"
#include "app/ui/art.h"
#include "app/ui/kit/look.h"
#include "app/ui/themes/theme_manager.h"
#include "engine/widgets/builders.h"
#include "game_screen/blocks/block.h"
#include "game_screen/effects/effect_art.h"
#include "game_screen/effects/sprite_anim_controller.h"

namespace zentiq {
namespace {

// The parts are laid out for a block of this side.
constexpr float side = 155;
constexpr Vec2 textBox{128, 80};
constexpr float iconSide = 52;
constexpr float outlineSide = 176;
constexpr float undersideHeight = 64;
constexpr TextStyle figureStyle = style::title.sized(62);

constexpr float orgPosY_mainText = 6;
constexpr float orgPosY_videoIcon = -44;
// What one frame of the flip does to the top's two parts.
constexpr float posY_mainText = (orgPosY_mainText + 35) / 24;
// Brings the icon from -44 to -4 in 24 steps, about 1.67 a step.
constexpr float posY_videoIcon = (-4 - orgPosY_videoIcon) / 24;
// Height lost per step. At the last frame, 25 steps take off 0.46875, which leaves the top at
// about 53% of its height.
constexpr float topObjScale = 0.01875f;

/// The doubled value comes into view in this frame, and starts to rise in the next.
constexpr int firstUndersideFrame = 3;
constexpr int firstRisingFrame = firstUndersideFrame + 1;
// Where it starts, and what each further frame adds.
constexpr float nextTextScale = 0.05f;
constexpr float nextTextScaleStep = 0.033f;
constexpr float nextTextRestY = -76.5f;
constexpr float nextTextY = -74.925f;
constexpr float nextTextYStep = 1.5f;

constexpr int glintFrames = 20;
constexpr float glintSide = 120;
constexpr Vec2 glintStart{-56, 56};

/// A star that runs along the block's top edge.
class Glint : public SpriteAnimController {
public:
    Glint() : SpriteAnimController(once(glintFrames, frames(2))) {
        add(ui::image(art::sparkle).as(star).size(glintSide).scale(0));
    }

protected:
    void showFrame(float progress) override {
        star->setPosition({mix(glintStart.x, -glintStart.x, progress), glintStart.y});
        // A parabola: 0 at both ends and 1 halfway, so the star grows out of nothing and is gone
        // when it arrives.
        star->setScale(4 * progress * (1 - progress));
        star->setRotation(-180 * progress);
    }

private:
    Node* star = nullptr;
};

} // namespace

OfferCube::OfferCube() {
    setSize({side, side});
    add(ui::image().as(blockImage).fill(),
        ui::panel({.radius = 28, .sheen = 0.12f, .lip = 6}).as(underside).fillWidth().anchor(Align::Bottom),
        ui::label("", figureStyle).as(currentBlockText).size(textBox.x, textBox.y),
        ui::label("", figureStyle).as(nextBlockText).size(textBox.x, textBox.y),
        ui::image(art::video).as(videoIcon).size(iconSide),
        ui::image(art::countdown).as(outlineImage).size(outlineSide).floating().color(palette::gold),
        ui::make<Glint>().as(blockHighLightedController));
}

void OfferCube::cover(const Block& block, int nextExp) {
    const BlockTheme& next = themes().GetBlockTheme(nextExp);
    // Everything inside keeps its 155-unit layout; a block 310 wide just gets scale 2.
    setScale(block.size().x / side);
    blockImage->setSprite(block.bgImage->sprite());
    blockImage->setColor(block.blockTheme.bgColor);
    underside->setColor(next.bgColor);
    currentBlockText->setMarkup(block.getValueString());
    currentBlockText->setColor(block.blockTheme.textColor);
    nextBlockText->setMarkup(AbbreviationUtility::AbbreviateNumber(AbbreviationUtility::blockValue(nextExp)));
    nextBlockText->setColor(next.textColor);
    standUpright();
}

void OfferCube::standUpright() {
    showFlipFrame(0);
    // Must follow showFlipFrame(0), which already tips the top by one step and would leave the
    // value at about 7.7 instead of 6.
    tipTop(0);
}

void OfferCube::showFlipFrame(int frame) {
    tipTop(frame + 1);
    const auto risen = static_cast<float>(frame - firstUndersideFrame);
    // No height before frame 3, then 0.05, growing to 0.743 at frame 24 (0.05 + 21 * 0.033).
    nextBlockText->setScale({1, risen < 0 ? 0 : nextTextScale + nextTextScaleStep * risen});
    nextBlockText->setY(frame < firstRisingFrame
                            ? nextTextRestY
                            : nextTextY + nextTextYStep * static_cast<float>(frame - firstRisingFrame));
    // Dividing by 24 gives no strip at frame 0 and the full 64 at the last one.
    underside->setHeight(undersideHeight * static_cast<float>(frame) / (flipFrames - 1));
}

void OfferCube::tipTop(int steps) {
    const auto count = static_cast<float>(steps);
    currentBlockText->setY(orgPosY_mainText + posY_mainText * count);
    videoIcon->setY(orgPosY_videoIcon + posY_videoIcon * count);
    currentBlockText->setScale({1, 1 - topObjScale * count});
    videoIcon->setScale(currentBlockText->scale());
}

} // namespace zentiq
