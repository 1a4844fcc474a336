#include "game_screen/blocks/block_face.h"

#include "app/constants.h"
#include "app/ui/abbreviation.h"
#include "app/ui/themes/theme_manager.h"
#include "engine/draw/painter.h"
#include "engine/widgets/builders.h"

namespace zentiq {
namespace {

constexpr float defaultSize = 155;
constexpr Sprite infinitySprite{"blocks/infinity"};
/// By background sprite id.
constexpr std::array<Sprite, 2> glossSprites{{{"blocks/gloss"}, {"blocks/classic_gloss"}}};

constexpr Vec2 textBox{208, 190};
constexpr float infinityWidth = 196;
// The lip takes the bottom of the picture, so the middle of the face lies above the middle of the block.
constexpr float faceRise = 11;

constexpr TextStyle darkFigure{.size = 132, .weight = Weight::Black};
// The thin rim keeps light figures readable on the palest faces that still take them (the first blocks' blue and
// orange): without it they fall under 3:1.
constexpr TextStyle lightFigure{
    .size = 132, .weight = Weight::Black, .outline = 0.03f, .dropShadow = 0.05f, .edgeColor = black.withAlpha(0.3f)};

/// The highlight on a block. A tint can only darken, so it is a picture of its own, and it fades with its parent's.
class Gloss : public Image {
protected:
    void paint(Painter& painter) const override {
        const Painter::Scope faded(painter, Transform{}, parent()->color().a);
        Image::paint(painter);
    }
};

Sprite blockSprite(int id) {
    return ThemeManager::blockSprites.at(static_cast<size_t>(id));
}

} // namespace

BlockFace::BlockFace() {
    add(ui::stack().size(designSize).floating().as(parts));
    parts->add(ui::image().fill().as(bgImage).with(ui::make<Gloss>().fill().as(gloss)),
               ui::image().fill().color(clearWhite).as(overlay1), ui::image().fill().color(clearWhite).as(overlay2),
               ui::image(infinitySprite).width(infinityWidth).at(0, faceRise).color(clearWhite).as(InfinityImg),
               ui::label("", lightFigure).size(textBox.x, textBox.y).at(0, faceRise).as(valueText));
}

float BlockFace::naturalLength(int /*axis*/) const {
    return defaultSize;
}

void BlockFace::onLayout() {
    parts->setScale(std::min(size().x, size().y) / designSize);
}

bool BlockFace::isInfinity() const {
    return ValueExp >= Constants::infinityExp;
}

std::string BlockFace::getValueString() const {
    return isInfinity() ? "∞" : AbbreviationUtility::AbbreviateNumber(Value);
}

Node& BlockFace::figure() const {
    return isInfinity() ? static_cast<Node&>(*InfinityImg) : *valueText;
}

void BlockFace::setLook(int exp, const BlockTheme& entry) {
    ValueExp = exp;
    Value = AbbreviationUtility::blockValue(exp);
    blockTheme = entry;

    bgImage->setSprite(blockSprite(entry.bgSpriteId));
    gloss->setSprite(glossSprites.at(static_cast<size_t>(entry.bgSpriteId)));
    if (entry.overlay1SpriteId >= 0)
        overlay1->setSprite(blockSprite(entry.overlay1SpriteId));
    if (entry.overlay2SpriteId >= 0)
        overlay2->setSprite(blockSprite(entry.overlay2SpriteId));
}

void BlockFace::showColors() {
    bgImage->setColor(blockTheme.bgColor);
    overlay1->setColor(blockTheme.overlay1Color);
    overlay2->setColor(blockTheme.overlay2Color);
}

void BlockFace::showFigure() {
    // A shadow lifts light figures and only smears dark ones.
    valueText->setStyle(blockTheme.textColor.g > 0.5f ? lightFigure : darkFigure);
    valueText->setMarkup(getValueString());
    hideFigure();
    figure().setColor(blockTheme.textColor);
}

void BlockFace::hideFigure() {
    valueText->setColor(blockTheme.textColor.withAlpha(0));
    InfinityImg->setColor(blockTheme.textColor.withAlpha(0));
}

std::vector<Node*> BlockFace::shownParts() const {
    std::vector<Node*> shown{bgImage};
    if (blockTheme.overlay1SpriteId >= 0)
        shown.push_back(overlay1);
    if (blockTheme.overlay2SpriteId >= 0)
        shown.push_back(overlay2);
    shown.push_back(&figure());
    return shown;
}

void BlockFace::cancelPartTweens() const {
    for (const Node* part : std::initializer_list<const Node*>{bgImage, overlay1, overlay2, InfinityImg, valueText})
        part->cancelTweens();
}

} // namespace zentiq
