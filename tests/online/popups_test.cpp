#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/screens/navigation.h"
#include "app/texts.h"
#include "engine/scene/stage.h"
#include "online/popups/ads_popup_data.h"
#include "online/sign_in/fb_screen_data.h"
#include "platform/standin/standin_social_login.h"
#include "platform/standin/standin_store_review.h"
#include "support/opened_links.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

using testing::ElementsAre;

class PopupsTest : public PlayTest {
protected:
    PopupsTest() { startInGame(); }

    // The callback is tied to owner and only counts, so a popup that reported its end twice would
    // be noticed.
    void openPopup(const char* type) {
        pushScreen(ScreenType::AdsPopup,
                   AdsPopupData{.onPop = {&owner, [this] { ++closings; }}, .popupObj = app().GetPopUpByType(type)});
    }

    // Returned by reference, so assigning to it changes how the next review prompt behaves.
    static platform::Notifier::Manner& store() { return standIn<platform::StandinStoreReview>().manner; }

    int closings = 0;
};

TEST_F(PopupsTest, EveryEndOfASignInLeadsBackToTheGame) {
    const auto dismiss = [this](std::string_view title) {
        waitUntil([&] { return shows(title); });
        tap("onBtnOk");
    };
    auto& social = standIn<platform::StandinSocialLogin>();
    // Each entry plays one way for a sign-in to end: no connection, cancelled by the player, left
    // by back while stalled, and successful. The stalled one restores the manner, because the
    // entry after it needs an answer.
    const std::vector<std::function<void()>> endings{
        [&] { setOnline(false), dismiss(Texts::fbLoginFailTitle), setOnline(true); },
        [&] { tap("onSocialLoginCancel"), dismiss(Texts::fbLoginFailTitle); },
        [&] { social.manner.stalls = true, tap("onSocialLoginContinue"), wait(1), back(), social.manner = {}; },
        [&] { tap("onSocialLoginContinue"), dismiss(platform::StandinSocialLogin::accountName); },
    };
    for (const auto& ending : endings) {
        // The entries share one game, so a sign-in left by an earlier pass must not carry over.
        social.logOut();
        openPopup(PopUpType::FB_LOGIN);
        tap("onBtnOKClick");
        ending();
        EXPECT_THAT(screens(), ElementsAre());
        // Exchange resets the counter, so each ending is held to exactly one closing.
        EXPECT_EQ(std::exchange(closings, 0), 1);
    }

    const std::string signedIn = profile().userId;
    pushScreen(ScreenType::FBScreen, FBScreenData{.fbAction = FBAction::Logout});
    wait(2.5);
    EXPECT_THAT(screens(), ElementsAre());
    // Signing out puts a different user in the account's place, not the same one without a login.
    EXPECT_NE(profile().userId, signedIn);
}

TEST_F(PopupsTest, SharingPaysWhatItAnnouncesOnce) {
    const int before = profile().stars;
    openPopup(PopUpType::SHARE);
    tap("onBtnOKClick");
    tap("onShareSheetClose");
    EXPECT_TRUE(shows("+250"));
    tap("onBtnClaimClick");
    tap("onBtnOk");
    EXPECT_EQ(profile().stars, before + 250);
    EXPECT_EQ(closings, 1);

    openPopup(PopUpType::SHARE);
    tap("onBtnOKClick");
    tap("onShareSheetClose");
    wait(5);
    EXPECT_FALSE(canTap("onBtnClaimClick"));
    // The event count is taken after the second share, so the check shows that leaving the popup
    // with back logs no further share.
    const size_t accepted = events("Share_PopUp").size();
    tap("OnBtnBack");
    EXPECT_EQ(events("Share_PopUp").size(), accepted);
}

TEST_F(PopupsTest, SharingPaysWithoutARewardTable) {
    // With its rows gone getReward finds nothing, as the assertion confirms, so the 250 diamonds
    // announced and paid must come from outside the table.
    std::erase_if(globals().fc, [](const FeaturesConfig& row) { return row.type == FeaturesTypes::RewardDef; });
    ASSERT_FALSE(app().getReward(RewardTypes::SHARE));
    const int before = profile().stars;
    openPopup(PopUpType::SHARE);
    for (const auto* button : {"onBtnOKClick", "onShareSheetClose", "onBtnClaimClick"})
        tap(button);
    wait(1);
    EXPECT_TRUE(shows("rewarded with 250 Diamonds"));
    EXPECT_EQ(profile().stars, before + 250);
}

TEST_F(PopupsTest, FewStarsOnlyThank) {
    driver().open(ScreenType::RateUsScreen);
    // Stars are numbered from 0, so #2 is the third, as the event NativeRate_3 shows. Once it is
    // chosen, the others can no longer be tapped.
    tap("onBtnStarsClick#2");
    EXPECT_FALSE(canTap("onBtnStarsClick#4"));
    wait(1.6);
    EXPECT_THAT(screens(), ElementsAre());
    EXPECT_FALSE(events("NativeRate_3").empty());
    EXPECT_EQ(prefs().getInt(PrefKeys::isReview), 1);
    EXPECT_THAT(takeOpenedLinks(), ElementsAre());
}

TEST_F(PopupsTest, TheDialogKeepsItsOwnWordsAndBackAfterAStarStillCancels) {
    // No popupObj is passed, so the dialog has to show its built-in text.
    pushScreen(ScreenType::RateUsScreen, AdsPopupData{.onPop = {&owner, [this] { ++closings; }}});
    wait(1);
    tap("onBtnStarsClick#1");
    wait(0.5);
    EXPECT_TRUE(shows("Tap a star to tell us."));
    back();
    EXPECT_THAT(screens(), ElementsAre());
    EXPECT_FALSE(events("NativeRate_Cancel").empty());
    // Back came 0.5 s after the star, before the dialog would have closed by itself. Waiting past
    // that time shows that the delayed closing does not report a second time.
    wait(2);
    EXPECT_EQ(closings, 1);
}

// linksAtOnce counts the store pages opened within a second of the star, linksLater those opened
// in the ten seconds after. Taking the links clears them, so none is counted twice.
struct ReviewCase {
    platform::Notifier::Manner launch;
    size_t linksAtOnce;
    size_t linksLater;
};

TEST_F(PopupsTest, TheStorePageOpensOnceUnlessThePromptAppears) {
    // A prompt that fails opens the page at once, one that never answers opens it after a while,
    // and one that appears opens none. That last case must stay last, since its prompt is still
    // open for the tap after the loop.
    for (const auto& [launch, linksAtOnce, linksLater] :
         {ReviewCase{{.fails = true}, 1, 0}, {{.stalls = true}, 0, 1}, {{}, 0, 0}}) {
        store() = {};
        stage().loadScene("Game");
        wait(2);
        driver().open(ScreenType::RateUsScreen);
        wait(1);
        // Set only now, so that loading the scene and opening the dialog run with the default
        // manner.
        store() = launch;
        tap("onBtnStarsClick#4");
        wait(1);
        EXPECT_EQ(takeOpenedLinks().size(), linksAtOnce);
        wait(10);
        EXPECT_EQ(takeOpenedLinks().size(), linksLater);
    }
    tap("onReviewClose");
}

TEST_F(PopupsTest, ConsentIsGivenByItsButtonAlone) {
    driver().open(ScreenType::GDPRScreen);
    tap("onBtnTermsClick");
    // Back returns from the terms but does not count as consent: the dialog is still there until
    // its accept button is tapped.
    back();
    wait(1);
    EXPECT_THAT(takeOpenedLinks(), ElementsAre(Constants::termsUrl()));
    EXPECT_TRUE(shows("they stay here"));
    tap("onBtnAcceptClick");
    EXPECT_THAT(screens(), ElementsAre());
}

} // namespace
} // namespace zentiq
