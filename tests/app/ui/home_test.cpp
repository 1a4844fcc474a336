/*
 * Plays through the home scene as a player would: it taps buttons by name, then reads the open
 * screens, the texts and the global flags. The scene takes in the profile and the flags when it
 * loads, so most tests change them first and then call reload(). Tests that depend on the display
 * set options.displaySize, then reinstall and start at home again, in that order. Time is moved on
 * with wait() and skip() to reach expiries and due rewards.
 */
#include "app/app_manager.h"
#include "app/event_bus.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/records/rewards.h"
#include "app/scene_names.h"
#include "app/screens/screens_manager.h"
#include "app/ui/abbreviation.h"
#include "app/ui/kit/look.h"
#include "engine/scene/stage.h"
#include "online/ads/ads_manager.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

using testing::Contains;
using testing::IsEmpty;

class Home : public PlayTest {
protected:
    Home() { startAtHome(); }

    // Loading the scene again drops open menus and makes it read the profile and globals afresh.
    // The second of waiting lets the new scene settle before anything is checked.
    void reload() {
        stage().loadScene(SceneNames::home);
        wait(1);
    }
    // The name has to belong to a button on show, because the search result is used without a
    // check. Larger values are higher up.
    static float heightOf(std::string_view name) {
        const auto buttons = inspect::buttons();
        return std::ranges::find(buttons, name, &inspect::NamedButton::name)->button->worldPosition().y;
    }
};

TEST_F(Home, EveryButtonOpensItsMenuAndHoldsAdsBack) {
    for (const auto& [button, menu] : {std::pair{"onBtnSettingsClick", ScreenType::Settings},
                                       {"onBtnShopDiaClick", ScreenType::ShopManager},
                                       {"onBtnShopIconClick", ScreenType::ShopManager},
                                       {"OnBtnDailyGiftClick", ScreenType::DailyGiftScreen},
                                       {"OnBtnWheelClick", ScreenType::FortuneWheelScreen},
                                       {"OnBtnDailyDRClick", ScreenType::DailyRewardManager},
                                       {"OnBtnQuestClick", ScreenType::DailyQuestScreen},
                                       {"OnBtnCardCollectionClick", ScreenType::CardsCollectionSubMenu},
                                       {"onBtnThemesClick", ScreenType::ThemeSelector},
                                       {"onBtnProfileClick", ScreenType::Profile},
                                       {"onBtnLeaderboardIconClick", ScreenType::LeaderBoard},
                                       {"onBtnLeaderboardBestScoreClick", ScreenType::LeaderBoard}}) {
        SCOPED_TRACE(button);
        EXPECT_FALSE(globals().blockInterstitialAds);
        tap(button);
        EXPECT_TRUE(isOpen(menu));
        EXPECT_TRUE(globals().blockInterstitialAds);
        // The next round expects the ads flag to be clear again and the home buttons to be within
        // reach, and the reload provides both.
        reload();
    }
    tap("OnBtnPlayClick");
    EXPECT_EQ(stage().sceneName(), SceneNames::game);
}

TEST_F(Home, ShowsTheSavedTopBlockOrTheFirstOne) {
    // The face is two to the power of maxBlockExp, so 11 gives 2048. No save, an exponent out of
    // range on either side and text that cannot be parsed all fall back to 2.
    for (const auto& [saved, face] : {std::pair{R"({"maxBlockExp":11})", "2048"},
                                      {"", "2"},
                                      {R"({"maxBlockExp":609})", "2"},
                                      {R"({"maxBlockExp":-3})", "2"},
                                      {"{torn", "2"}}) {
        profile().savedGame = saved;
        // Looks at what the previous rounds logged: a missing save or an exponent out of range
        // passes silently. Only the torn save, which comes last, leaves an event for the check
        // after the loop.
        EXPECT_THAT(events("LGE_Home"), IsEmpty());
        reload();
        EXPECT_THAT(inspect::texts(), Contains(face)) << saved;
    }
    EXPECT_FALSE(events("LGE_Home").empty());
}

TEST_F(Home, AWatchedVideoPaysWhatItsButtonPromised) {
    profile().stars = 1200;
    EXPECT_TRUE(shows("+100"));
    tap("onBtnVideoAdClick");
    waitUntil([] { return isOpen(ScreenType::InfoDialog); });
    back();
    EXPECT_TRUE(shows("1,300"));
    // The flag must be clear once the reward dialog is closed, or interstitials would stay held
    // back.
    EXPECT_FALSE(globals().blockInterstitialAds);
}

TEST_F(Home, AClaimedGiftSaysWhenToComeBack) {
    app().availDailyGift(app().getDailyGifts().front());
    // At 22:30 there are 1.5 hours left until midnight and the text says 2, at 23:30 there is half
    // an hour left and it says 1. A started hour counts in full, and one hour takes the singular.
    for (const auto& [hour, text] : {std::pair{22, "after 2 hours to"}, {23, "after 1 hour to"}}) {
        setNow({2026, 3, 4, hour, 30});
        tap("OnBtnDailyGiftClick");
        wait(1);
        EXPECT_TRUE(shows(text));
        back();
    }
}

TEST_F(Home, StartsAfreshWhenAMenuClosesOnAnotherPlayer) {
    // The handle does not keep the scene alive: it turns false when the node is gone, which proves
    // that the scene was replaced and not just refreshed.
    const Handle<Node> scene = stage().scene();
    tap("onBtnSettingsClick");
    profile().userId = "somebody-else";
    back();
    wait(0.1);
    EXPECT_FALSE(scene);
    EXPECT_EQ(prefs().getInt(PrefKeys::TutorialState, 0), 10);
}

TEST_F(Home, OffersADueDailyRewardOnlyOnce) {
    // Seven hours make the reward due, and a rewarded video has to be ready as well before the
    // scene loads. The second reload finds the same conditions but must not offer it again.
    skip(7 * 3600);
    ads().checkForRV();
    waitUntil([] { return ads().isRewardedVideoAvailable(); });
    reload();
    EXPECT_TRUE(isOpen(ScreenType::DailyRewardManager));
    reload();
    EXPECT_THAT(screens(), IsEmpty());
}

TEST_F(Home, TheVideoButtonGoesWithAnExpiredVideoAndComesBackWithTheNext) {
    waitUntil([] { return ads().isRewardedVideoAvailable(); });
    EXPECT_TRUE(canTap("onBtnVideoAdClick"));
    skip(5 * 3600);
    EventBusManager::publishEvent(EvtType::VideoAdExpired);
    EXPECT_FALSE(canTap("onBtnVideoAdClick"));
    waitUntil([] { return ads().isRewardedVideoAvailable(); }, 60);
    // The button may come back a little later than the video itself, so it gets 15 more seconds.
    wait(15);
    EXPECT_TRUE(canTap("onBtnVideoAdClick"));
}

TEST_F(Home, MakesRoomForATopBannerUnlessAdFree) {
    for (const auto& [height, adFree, shift] :
         {std::tuple{1920, Status::NO, 150.0f}, {2052, Status::NO, 165.0f}, {1920, Status::YES, 0.0f}}) {
        options.displaySize = {1080, height};
        reinstall();
        startAtHome();
        // Measured with the banner still at the bottom, so the difference after the reload is what
        // the top banner pushes the button down: 150 on a 1920 display, 165 on a 2052 one and
        // nothing for an ad-free profile.
        const float before = heightOf("OnBtnPlayClick");
        globals().isTopBanner = true;
        profile().isAddFree = adFree;
        reload();
        EXPECT_NEAR(before - heightOf("OnBtnPlayClick"), shift, 0.01);
    }
}

TEST_F(Home, EveryButtonFitsBesideEitherBannerOnEveryDisplay) {
    for (const auto display : {platform::DisplaySize{1080, 1920}, {1080, 2052}, {1080, 2400}, {1536, 2048}}) {
        options.displaySize = display;
        reinstall();
        startAtHome();
        for (const bool top : {false, true}) {
            SCOPED_TRACE(fmt::format("{}x{}, banner at the {}", display.width, display.height, top ? "top" : "bottom"));
            globals().isTopBanner = top;
            reload();
            // An open menu would add its own buttons to the list and spoil the count below.
            ASSERT_THAT(screens(), IsEmpty());

            const Rect free = Rect::around({}, stage().canvasSize()).inset(bannerInsets());
            const auto buttons = inspect::buttons();
            EXPECT_EQ(buttons.size(), 14u);
            for (auto one = buttons.begin(); one != buttons.end(); ++one) {
                // Half a unit is taken off each side, so buttons that merely touch, or are off by
                // a rounding error, do not count as overlapping.
                const Rect box = one->button->worldRect().inset(Insets::all(0.5f));
                // A box equals its intersection with the free area only if it lies wholly inside
                // it.
                EXPECT_EQ(box.intersection(free), box) << one->name;
                // Stopping at the current button compares each pair once and no button with
                // itself.
                for (auto other = buttons.begin(); other != one; ++other)
                    EXPECT_TRUE(box.intersection(other->button->worldRect()).empty())
                        << one->name << " and " << other->name;
            }
            EXPECT_THAT(inspect::layoutProblems(), IsEmpty());
        }
    }
}

TEST_F(Home, LongestFiguresStayReadable) {
    profile().stars = std::numeric_limits<int>::max();
    // The score has 18 digits. With 9 to display, three groups are dropped and 987,654,321 is left
    // in front of the B.
    profile().maxScore = AbbreviationUtility::ScoreBigIntToString(mpz_class("987654321098765432"));
    uiGlobals().noOfDigitDisplayUserScore = 9;
    reload();
    EXPECT_TRUE(shows("2,147,483,647"));
    EXPECT_TRUE(shows("987,654,321B"));
    EXPECT_THAT(inspect::layoutProblems(), IsEmpty());
}

} // namespace
} // namespace zentiq
