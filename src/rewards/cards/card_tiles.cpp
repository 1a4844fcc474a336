/*
 * Builds the two tiles of the card screens: one for a single card under an optional lock, and one
 * that sums up a collection with a progress bar. The constructors lay out the parts once, and
 * SetupCard() fills them and can be called again when the state or picture changes.
 */
#include "rewards/cards/card_tiles.h"

#include "app/screens/navigation.h"
#include "app/ui/abbreviation.h"
#include "rewards/cards/card_collection_data.h"
#include "rewards/cards/card_collection_manager.h"
#include "rewards/cards/card_pieces.h"

namespace zentiq {
namespace {

constexpr PanelStyle veilStyle{.color = palette::ground.withAlpha(0.78f), .radius = 16};
constexpr float lockSide = 110;
constexpr float emblemSide = 150;

} // namespace

CardTile::CardTile() {
    add(ui::image().as(cardImage).size(cardSize.x, cardSize.y),
        ui::panel(veilStyle)
            .as(lockImage)
            .size(cardSize.x, cardSize.y)
            .column()
            .with(ui::image(art::lock).size(lockSide), ui::label("Reach", style::caption),
                  ui::label("", style::amount.sized(56)).as(cardName).maxWidth(cardSize.x - Gap::medium)));
}

void CardTile::SetupCard(int index, bool isUnlocked) {
    showCardPicture(*cardImage, index);
    lockImage->setActive(!isUnlocked);
    // A locked tile ignores taps, so its click handler serves unlocked cards only.
    setInteractable(isUnlocked);
    const int exponent = CardCollectionManager::instance().cardUnlockExponentialValues.at(static_cast<size_t>(index));
    // The label is filled for unlocked cards too, but hides with the veil that holds it.
    cardName->setMarkup(AbbreviationUtility::AbbreviateNumber(AbbreviationUtility::blockValue(exponent)));
}

CollectionTile::CollectionTile() {
    editLayout().width = Sizing::Fill;
    add(ui::card()
            .row(Gap::medium)
            .with(ui::image().as(cardImage).size(emblemSide),
                  ui::column(Gap::small)
                      .fillWidth()
                      .with(ui::row().fillWidth().with(
                                ui::label("", style::heading).as(title), ui::spacer(),
                                ui::label("", style::heading.colored(palette::gold)).as(cardUnlockStatusText)),
                            ui::make<ProgressBar>(palette::gold).as(cardUnlockSlider))));
    setHandler("OnClick_Card", [] {
        playClick();
        pushScreen(ScreenType::CardsCollectionSubMenu, CardCollectionSubMenuData{});
    });
}

void CollectionTile::SetupCard(std::string_view cardTitle, Sprite image, int unlockedCards, int totalCards) {
    title->setText(cardTitle);
    cardImage->setSprite(image);
    // The lower limit of 1 avoids dividing by zero for an empty collection. With 5 of 13 cards the
    // bar stands at about 0.38.
    cardUnlockSlider->setProgress(static_cast<float>(unlockedCards) / static_cast<float>(std::max(totalCards, 1)));
    cardUnlockStatusText->setText(fmt::format("{}/{}", unlockedCards, totalCards));
}

} // namespace zentiq
