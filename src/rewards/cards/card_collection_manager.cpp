/*
 * Works out which cards are unlocked from the player's highest exponent and supplies a picture for
 * each card. The unlocked state is one stored index, which refreshUnlockedCards() writes and
 * collectionData() turns into a count. Pictures start as packaged sprites; fetchPictures() adds
 * the cached files on its first call, then requests what the cache lacks. A finished download
 * passes through the disk cache into cardImageList before onPictureLoaded tells listeners to ask
 * picture() again.
 */
#include "rewards/cards/card_collection_manager.h"

#include "app/globals.h"
#include "app/ui/art.h"
#include "engine/draw/bitmap.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/settings.h"

#include <algorithm>

namespace zentiq {

namespace {

/// Close together at first, so that a new player soon owns a few.
constexpr std::array unlockExponents{11, 12, 13, 14, 16, 18, 20, 23, 26, 30, 35, 40};
// Exponents and faces are matched by index, so a new exponent needs a face at the same position,
// or the build stops here.
static_assert(unlockExponents.size() == art::cardFaces.size());

constexpr auto postURL = ".png?alt=media";

// An empty path, a failed read and bytes that do not decode all give nullopt, so a damaged cache
// file counts as a missing one.
std::optional<Bitmap> readPicture(const std::string& path) {
    const auto bytes = path.empty() ? std::nullopt : platform::Files::instance().read(path);
    return bytes ? Bitmap::decode(*bytes) : std::nullopt;
}

} // namespace

CardCollectionManager::CardCollectionManager()
    : cardUnlockExponentialValues(unlockExponents.begin(), unlockExponents.end()) {
    for (const auto& face : art::cardFaces)
        cardImageList.push_back({.name = std::string(face.name), .sprite = face});
}

void CardCollectionManager::refreshUnlockedCards() {
    const int maxExp = profile().maxExp;
    // The count yields an index because the exponents rise. With maxExp 17, the five values 11 to
    // 16 pass and the last index is 4; with maxExp 10 none pass and it is -1.
    const auto unlocked = std::ranges::count_if(cardUnlockExponentialValues, [&](int exp) { return exp <= maxExp; });
    const int lastIndex = static_cast<int>(unlocked) - 1;
    log::info("Last unlocked card: {}, stored: {}, maxExp: {}", lastIndex, lastUnlockedCardIndex(), maxExp);
    prefs().setInt(unlockIndexKey, lastIndex);
}

void CardCollectionManager::UpdateUnlockCardsAtStart() {
    if (!prefs().has(unlockIndexKey))
        refreshUnlockedCards();
}

int CardCollectionManager::lastUnlockedCardIndex() const {
    // Clamping keeps the unlocked count between 0 and totalCards(): with thirteen cards, a stored
    // 20 is read as 12.
    return std::clamp(prefs().getInt(unlockIndexKey, -1), -1, totalCards() - 1);
}

CollectionData CardCollectionManager::collectionData() const {
    CollectionData collection{.collectionTitle = "Postcards",
                              .collectionValue = cardUnlockExponentialValues.back(),
                              .image = art::cards,
                              .totalCards = totalCards(),
                              .totalUnlockedCards = lastUnlockedCardIndex() + 1};
    for (int index = 0; index < totalCards(); ++index)
        collection.cardData.push_back({.cardTitle = std::string(art::cardTitles[index]),
                                       .index = index,
                                       .image = art::cardFaces[index],
                                       .cardValue = cardUnlockExponentialValues[index],
                                       .isUnlocked = index < collection.totalUnlockedCards});
    return collection;
}

CardPicture CardCollectionManager::picture(int index) const {
    // The fallback by position needs the packaged entries to stay in front in card order.
    // GetSprite() keeps to that: it appends, and removes only entries that have a bitmap.
    const auto loaded = std::ranges::find(cardImageList, pictureName(index), &CardPicture::name);
    return loaded != cardImageList.end() ? *loaded : cardImageList.at(index);
}

std::string CardCollectionManager::pictureUrl(int index) const {
    return fmt::format("{}{}{}", platform::settings().text("preURL"), cardUnlockExponentialValues.at(index), postURL);
}

std::string CardCollectionManager::pictureName(int index) const {
    return fmt::format("3177_CARD_{}", cardUnlockExponentialValues.at(index));
}

std::string CardCollectionManager::cachePath(int index) const {
    return fmt::format("CardImages/{}.png", pictureName(index));
}

void CardCollectionManager::fetchPictures(int count) {
    // The exchange sets the flag and returns its old value, so the cache is read on the first call
    // only.
    if (!std::exchange(isCacheRead, true))
        GetAllSprites();
    for (int index = 0; index < std::min(count, totalCards()); ++index)
        DownloadCardImage(index);
}

void CardCollectionManager::DownloadCardImage(int index) {
    if (!platform::isPlaceholderUrl(pictureUrl(index)) && !readPicture(cachePath(index)))
        DownloadAndSaveTexture(index, cachePath(index));
}

void CardCollectionManager::DownloadAndSaveTexture(int index, const std::string& path) {
    const auto save = [this, index, path, name = pictureName(index)](const platform::HttpResponse& response) {
        // Decoding comes before writing, so a reply that is not a picture never reaches the cache.
        const auto bitmap = response.succeeded() ? Bitmap::decode(response.body) : std::nullopt;
        if (!bitmap)
            return log::error("No picture came for {} (status {}) {}", name, response.status, response.error);
        if (!platform::Files::instance().write(path, bitmap->toPng()))
            return;
        // The list must be updated before the signal, because listeners fetch the new picture
        // through picture().
        GetSprite(path, name);
        onPictureLoaded.emit(index);
    };
    platform::Http::instance().get(pictureUrl(index), {this, save});
}

void CardCollectionManager::GetSprite(const std::string& filePath, const std::string& fileName) {
    auto bitmap = readPicture(filePath);
    if (!bitmap)
        return;
    // Dropping the earlier bitmap of this name keeps one per card. Holders of the shared pointer
    // can go on drawing the old one.
    std::erase_if(cardImageList, [&](const CardPicture& old) { return old.bitmap && old.name == fileName; });
    cardImageList.push_back({.name = fileName, .bitmap = std::make_shared<const Bitmap>(std::move(*bitmap))});
}

void CardCollectionManager::GetAllSprites() {
    for (int index = 0; index < totalCards(); ++index)
        GetSprite(cachePath(index), pictureName(index));
}

} // namespace zentiq
