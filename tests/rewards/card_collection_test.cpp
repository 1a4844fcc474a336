/*
 * Checks how cards unlock with the highest block and how their pictures get from the web store to
 * a file and on to the screen. CardStore plays the server: it logs the URLs asked for and answers
 * with the body that the test has set. Cards calls the manager directly, while Album opens the
 * screen by taps and counts the requests.
 */
#include "app/screens/screen.h"
#include "app/screens/screens_manager.h"
#include "engine/draw/bitmap.h"
#include "engine/widgets/image.h"
#include "platform/files.h"
#include "rewards/cards/card_collection_manager.h"
#include "support/play_test.h"
#include "support/rewards_fixture.h"

namespace zentiq {
namespace {

constexpr auto storeUrl = "https://cards.test/3177_CARD_";
constexpr auto firstCardFile = "CardImages/3177_CARD_11.png";

struct CardStore : platform::WebService {
    std::string answer(const platform::HttpRequest& request) override {
        urls.push_back(request.url);
        return body;
    }

    std::string body;
    std::vector<std::string> urls;
};

/// Answers with a picture for each card.
class Cards : public RewardsFixture {
protected:
    // The game learns the address from "preURL"; the route below has to use the same one, or
    // requests would not reach `store`.
    Cards() : RewardsFixture(Json::object({{"preURL", storeUrl}})) {
        platform::Http::instance().route(storeUrl, store);
    }

    static CardCollectionManager& cards() { return CardCollectionManager::instance(); }

    // Waits after the request, so a test can check the outcome as soon as this returns.
    void download(std::string body) {
        store.body = std::move(body);
        cards().DownloadCardImage(0);
        wait(0.1);
    }

    CardStore store;
    const std::string png = Bitmap{3, 4, std::vector<uint8_t>(3 * 4 * 4, 200)}.toPng();
};

TEST_F(Cards, UnlockAsTheHighestBlockEverGrows) {
    // Below 11 no card is open, hence -1. The count is one more than the index: at 16 the index is
    // 4 and five cards are unlocked.
    for (const auto& [maxExp, lastIndex] : {std::pair{10, -1}, {11, 0}, {15, 3}, {16, 4}, {608, 11}}) {
        profile().maxExp = maxExp;
        cards().refreshUnlockedCards();
        EXPECT_EQ(cards().lastUnlockedCardIndex(), lastIndex) << maxExp;
        EXPECT_EQ(std::ranges::count_if(cards().collectionData().cardData, &CardData::isUnlocked), lastIndex + 1);
    }
    // A stored index that is too high is cut down, here from 99 to 11.
    prefs().setInt(CardCollectionManager::unlockIndexKey, 99);
    EXPECT_EQ(cards().lastUnlockedCardIndex(), 11);
}

TEST_F(Cards, APictureIsDownloadedOnceAndFoundAgainAfterARestart) {
    // Half a picture is already on disk. It must not pass for a finished one, so the first
    // download still sends its request, and the second sends none.
    platform::Files::instance().write(firstCardFile, png.substr(0, png.size() / 2));
    download(png);
    download(png);
    EXPECT_EQ(store.urls, std::vector<std::string>{"https://cards.test/3177_CARD_11.png?alt=media"});
    ASSERT_TRUE(cards().picture(0).bitmap);

    relaunch();
    // No download is asked for after the relaunch, so this has to bring the picture back from its
    // file.
    cards().GetAllSprites();
    ASSERT_TRUE(cards().picture(0).bitmap);
    EXPECT_EQ(cards().picture(0).bitmap->height, 4);
    EXPECT_FALSE(cards().picture(1).bitmap);
}

TEST_F(Cards, ABadDownloadLeavesThePackagedPicture) {
    // These bodies hold no complete picture; afterwards the request itself fails although its body
    // is good.
    for (const auto& body : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2)})
        download(body);
    store.manner.fails = true;
    download(png);
    EXPECT_FALSE(platform::Files::instance().exists(firstCardFile));
    EXPECT_FALSE(cards().picture(0).bitmap);
    EXPECT_TRUE(cards().picture(0).sprite);
}

class Album : public PlayTest {
protected:
    Album() : PlayTest(Json::object({{"preURL", storeUrl}})) {
        platform::Http::instance().route(storeUrl, store);
        store.body = Bitmap{3, 4, std::vector<uint8_t>(3 * 4 * 4, 200)}.toPng();
        startAtHome();
    }

    CardStore store;
};

TEST_F(Album, FetchesThePicturesOfItsTilesOnceAndShowsThemAsTheyCome) {
    // 12 unlocks the cards 0 and 1, so index 2 below is the next card, still locked.
    profile().maxExp = 12;
    tap("OnBtnCardCollectionClick");
    wait(0.5);
    EXPECT_EQ(store.urls.size(), 3) << "two unlocked cards and the next";
    EXPECT_TRUE(CardCollectionManager::instance().picture(2).bitmap);
    std::vector<const Image*> shown;
    ScreensManager::instance().find(ScreenType::CardsCollectionSubMenu)->visit([&](Node& node) {
        // Images without a bitmap are left out, so this counts the pictures that reached the
        // screen, not just the finished requests.
        if (const auto* image = dynamic_cast<const Image*>(&node); image && image->bitmap())
            shown.push_back(image);
    });
    EXPECT_EQ(shown.size(), 3);

    back();
    tap("OnBtnCardCollectionClick");
    wait(0.5);
    EXPECT_EQ(store.urls.size(), 3);
}

} // namespace
} // namespace zentiq
