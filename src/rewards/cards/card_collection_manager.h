#pragma once

#include "app/common.h"
#include "engine/base/signal.h"
#include "engine/draw/sprite.h"

#include <memory>

namespace zentiq::engine {
struct Bitmap;
}

namespace zentiq {

struct CardData {
    std::string cardTitle;
    std::string quote;
    int index = 0;
    Sprite image;
    /// The exponent that unlocks the card.
    int cardValue = 0;
    bool isUnlocked = false;
};

struct CollectionData {
    std::string collectionTitle;
    int collectionValue = 0;
    int index = 0;
    Sprite image;
    int totalCards = 0;
    int totalUnlockedCards = 0;
    std::vector<CardData> cardData;
};

/// A picture that came with the game, or else one that was read from the cache.
struct CardPicture {
    std::string name;
    Sprite sprite;
    std::shared_ptr<const Bitmap> bitmap;
};

/// The postcards, each unlocked by making a block of its exponent for the first time.
class CardCollectionManager : public Owner, public Instance<CardCollectionManager> {
public:
    static constexpr auto unlockIndexKey = "LastUnlockCardIndex";

    CardCollectionManager();

    /// Works the unlocked cards out from the player's highest block ever, and stores the last one's index.
    void refreshUnlockedCards();
    /// The same, but only while no index is stored.
    void UpdateUnlockCardsAtStart();
    /// Always a card's index, or -1 while none is unlocked.
    int lastUnlockedCardIndex() const;
    /// A new card never interrupts play: it is found in the collection.
    bool CheckIfNewCardUnlocked(int) const { return false; }

    /// Every card, and how far the player has come.
    CollectionData collectionData() const;
    int totalCards() const { return static_cast<int>(cardUnlockExponentialValues.size()); }
    /// The card's downloaded picture once that is loaded; until then the packaged one stands in.
    CardPicture picture(int index) const;
    std::string pictureUrl(int index) const;

    /// Reads the cache the first time, and fetches the pictures that the first `count` cards still lack.
    void fetchPictures(int count);
    /// Fetches the card's picture into the cache, unless it is there already or no card store is configured.
    void DownloadCardImage(int index);
    void DownloadAndSaveTexture(int index, const std::string& path);
    /// Adds a cached file to `cardImageList`, if it is a picture.
    void GetSprite(const std::string& filePath, const std::string& fileName);
    void GetAllSprites();

    /// Rising, one for each card. An index outside this list throws `std::out_of_range` everywhere.
    const std::vector<int> cardUnlockExponentialValues;
    /// The packaged pictures in card order, followed by those loaded from the cache.
    std::vector<CardPicture> cardImageList;
    /// A downloaded picture has come for the card of that index.
    Signal<int> onPictureLoaded;

private:
    std::string pictureName(int index) const;
    std::string cachePath(int index) const;

    bool isCacheRead = false;
};

} // namespace zentiq
