/*
 * Shows the whole collection as a grid under a summary tile. On opening it refreshes the unlocked
 * state, builds the cells from one snapshot of the collection, and then asks the manager for the
 * pictures of the cards that got a tile. Each picture that arrives later comes back through
 * showPicture(), which sets up the matching tile again. A tap on an unlocked card opens the card
 * view.
 */
#include "app/app_manager.h"
#include "app/globals.h"
#include "app/screens/screen.h"
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"
#include "rewards/cards/card_collection_data.h"
#include "rewards/cards/card_collection_manager.h"
#include "rewards/cards/card_tiles.h"

namespace zentiq {
namespace {

constexpr int columns = 3;
constexpr float cellWidth = 318.3333f;
constexpr float tallDisplayCellWidth = 269.55f;
constexpr Color emptySlotTint = Color::hex(0x7565B0);
/// A player who has come this far has no next card to aim for.
constexpr int finalExp = 299;

/// The album: every unlocked card, the next one under lock, and an empty place for each of the rest.
class CardsCollectionSubMenu : public Screen<CardCollectionSubMenuData> {
public:
    CardsCollectionSubMenu() {
        add(ui::page(closable("CARDS"))
                .with(ui::make<CollectionTile>().as(summary),
                      ui::scrollColumn().with(ui::grid(columns, Gap::medium).as(grid).padding(0, Gap::tiny))));
        // A tap on this tile opens this very screen, so it is switched off here.
        summary->setInteractable(false);
    }

private:
    void open() override {
        auto& cards = CardCollectionManager::instance();
        // The refresh must come before the snapshot, which reads the stored index.
        cards.refreshUnlockedCards();
        const CollectionData collection = cards.collectionData();
        summary->SetupCard(collection.collectionTitle, collection.image, collection.totalUnlockedCards,
                           collection.totalCards);
        ShowCardCollectionScreen(collection);
        // Listening starts before the fetch, so that no arriving picture is missed. The fetch
        // needs the tiles to exist, as their number is its count.
        cards.onPictureLoaded.connect({this, &CardsCollectionSubMenu::showPicture});
        cards.fetchPictures(static_cast<int>(tiles.size()));
        app().logAnalyticsEvents("Open_C.C", true);
    }

    void showPicture(int index) {
        // The manager reports to its listeners by card index, and a card shown as a card back has
        // no tile to update.
        if (static_cast<size_t>(index) < tiles.size())
            tiles[static_cast<size_t>(index)]->SetupCard(index, index < unlockedCards);
    }

    void ShowCardCollectionScreen(const CollectionData& collection) {
        unlockedCards = collection.totalUnlockedCards;
        // With 5 cards unlocked there are 6 tiles and 7 card backs. With all 13 unlocked this
        // gives 14, which does no harm because the loop ends with the cards.
        const int tileCount = collection.totalUnlockedCards + (profile().maxExp == finalExp ? 0 : 1);
        // The page shrinks on a tall display, and the cell's width is meant on the canvas.
        const bool isTall = static_cast<int>(stage().aspect()) == 2;
        // At a dialog scale of 0.9 the tall width becomes 299.5; at 0.8 it would be about 336.9
        // and is held to 318.33.
        const float cellSize = isTall ? std::min(tallDisplayCellWidth / dialogScale(), cellWidth) : cellWidth;
        for (const CardData& card : collection.cardData) {
            Node& cell = grid->adopt(ui::stack().size(cellSize - Gap::medium, CardTile::cardSize.y));
            if (card.index < tileCount)
                addTile(cell, card);
            else
                cell.add(ui::image(art::cardBack).height(CardTile::cardSize.y).color(emptySlotTint));
        }
    }

    void addTile(Node& cell, const CardData& card) {
        auto& tile = cell.make<CardTile>();
        tile.SetupCard(card.index, card.isUnlocked);
        // The index is copied because `card` refers to a collection that is local to open().
        tile.setHandler("OnClick_Card", [this, index = card.index] { OnClick_Card(index); });
        // Cards arrive in ascending order and the first ones get the tiles, so a position in
        // either list equals the card's index.
        generatedCards.emplace_back(&tile);
        tiles.push_back(&tile);
    }

    void OnClick_Card(int index) {
        playClick();
        pushScreen(ScreenType::CardCollectionCardView,
                   CardCollectionCardViewData{.index = index, .generatedCards = generatedCards});
    }

    CollectionTile* summary = nullptr;
    Node* grid = nullptr;
    std::vector<Handle<Node>> generatedCards;
    /// In card order, as `generatedCards`.
    std::vector<CardTile*> tiles;
    int unlockedCards = 0;
};

const bool registered = registerScreen<CardsCollectionSubMenu>({.type = ScreenType::CardsCollectionSubMenu});

} // namespace
} // namespace zentiq
