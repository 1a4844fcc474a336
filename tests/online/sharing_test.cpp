/*
 * Plays the sharing features as a player would: buttons are tapped by handler name, time is moved
 * on with wait, and the outcome is read from recorded events, the diamond count, the open screens
 * and the written pictures. The fixture starts inside the game. Its helpers run whole flows, one
 * for the best-score dialog and one for a block's card, and the tests that expect a Facebook link
 * log in before sharing.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/features_types.h"
#include "app/globals.h"
#include "app/screens/navigation.h"
#include "app/storage/database_manager.h"
#include "app/utillites.h"
#include "online/sharing/native_share_older.h"
#include "platform/files.h"
#include "platform/social_login.h"
#include "platform/standin/standin_backend.h"
#include "rewards/milestones/tile_elimination_screen_data.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Sharing : public PlayTest {
protected:
    Sharing() { startInGame(); }

    static platform::Files& files() { return platform::Files::instance(); }

    void logIn() {
        platform::socialLogin().logInWithReadPermissions({}, {});
        tap("onSocialLoginContinue");
        wait(0.1);
    }

    /// Returns the diamonds that it brought.
    int shareBestScore(std::string_view offer) {
        // The result is a difference in stars, so it holds whatever the profile owned before and
        // several calls can follow each other in one test.
        const int before = profile().stars;
        driver().open(ScreenType::GameShareDialog);
        wait(1);
        EXPECT_TRUE(shows(offer)) << offer;
        tap("onBtnShare");
        tap("onShareSheetClose");
        // The count is taken only after these three seconds, once the dialog is gone; read
        // earlier, it could miss a reward still on its way.
        wait(3);
        EXPECT_THAT(screens(), IsEmpty());
        return profile().stars - before;
    }

    void shareCardOf(int exp) {
        pushScreen(ScreenType::TileEliminationScreen, TileEliminationScreenData{.nextBlockExp = exp});
        tap("onBtnShareNewBlockImageClick");
        wait(1);
    }
};

TEST_F(Sharing, TheGamePictureIsWrittenOnceAndGoesOutWithTheGamePage) {
    NativeShareOlder::shareGamePicture("Hello");
    EXPECT_EQ(Utillites::LoadPNG("shareImage.jpg")->width, 1200);
    EXPECT_EQ(events("image").back().params["text"], Json("Hello\nhttps://www.example.com/zentiq/index.html"));

    // The unreadable bytes act as a marker: a second write would replace them, so finding them
    // afterwards shows that an existing picture is reused.
    files().write("shareImage.jpg", "damaged");
    NativeShareOlder::shareGamePicture("Again");
    EXPECT_EQ(files().read("shareImage.jpg"), "damaged");
}

TEST_F(Sharing, OnlyTheFirstShareOfABestScorePays) {
    // The amount comes from the reward table, so the text of the offer and the payout are checked
    // against the same figure.
    const int amount = app().getReward(RewardTypes::SHARE)->hints;
    EXPECT_EQ(shareBestScore("+" + std::to_string(amount) + " Diamonds."), amount);
    EXPECT_EQ(shareBestScore("Share with friends and family."), 0);
}

TEST_F(Sharing, TheOfferIsPaidWithoutARowInTheRewardTable) {
    auto table = *app().GetFeaturesConfig(FeaturesTypes::RewardDef);
    // An empty list leaves no row for sharing, and the offer must then fall back to 300, both in
    // its text and in what it pays.
    table.tag1 = "[]";
    database().SaveFeaturesConfig(table);
    EXPECT_EQ(shareBestScore("+300 Diamonds."), 300);
}

TEST_F(Sharing, LeavingBeforeTheRewardPaysNothingAndKeepsTheOffer) {
    const int before = profile().stars;
    driver().open(ScreenType::GameShareDialog);
    tap("onBtnShare");
    // Two steps back leave the flow without onShareSheetClose ever being tapped. The wait below is
    // as long as the one that pays in shareBestScore, so a late payment would show.
    back();
    back();
    wait(3);
    EXPECT_EQ(profile().stars, before);
    EXPECT_GT(shareBestScore("Share & Get"), 0);
}

TEST_F(Sharing, ACardIsUploadedUnderAPlainNameAndItsLinkShared) {
    logIn();
    shareCardOf(20);
    // The name carries the shortened block value: exponent 20 gives 2^20 = 1,048,576, written 1M.
    // The local picture ends in .jpg, while the shared link ends in .png.
    const std::string name = profile().userId + "_1M";
    EXPECT_TRUE(Utillites::LoadPNG(name + ".jpg"));
    ASSERT_THAT(events("facebookLink"), SizeIs(1));
    EXPECT_EQ(events("facebookLink")[0].params["url"], Json("https://www.example.com/images/" + name + ".png"));
}

TEST_F(Sharing, ARefusedUploadSharesNoLink) {
    logIn();
    // The reply arrives but carries a refusing status, so this covers a rejected upload and not a
    // lost connection.
    standIn<platform::StandinBackend>().scriptedReply = R"({"status":-100})";
    shareCardOf(608);
    EXPECT_THAT(events("facebookLink"), IsEmpty());
    EXPECT_THAT(screens(), ElementsAre("TileEliminationScreen"));
}

TEST_F(Sharing, AMilestonesShareButtonsRestForTwoSeconds) {
    logIn();
    driver().open(ScreenType::NewMileStoneAchievedScreen);
    // Each button is paired with the handler that closes what it opened. Closing alone must not
    // free the button; only the two seconds after it do.
    for (const auto& [button, close] :
         {std::pair{"onBtnShareClick", "onShareSheetClose"}, {"onBtnFBShareClick", "onShareLinkClose"}}) {
        tap(button);
        tap(close);
        EXPECT_FALSE(canTap(button));
        wait(2);
        EXPECT_TRUE(canTap(button));
    }
    EXPECT_EQ(events("text").at(0).params["text"],
              Json("https://www.example.com/prell/native/2048.html\nJust created 2048 in Zentiq Puzzle.\n"
                   "Can you unlock this Block? Install from above link & let's play NOW!"));
    EXPECT_EQ(events("facebookLink").at(0).params["url"], Json("https://www.example.com/prell/fb/2048.html"));
    EXPECT_THAT(events("af_share"), SizeIs(2));
}

} // namespace
} // namespace zentiq
