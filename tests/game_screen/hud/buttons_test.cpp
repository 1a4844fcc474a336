/*
 * Drives the HUD's buttons and overlays in a started game and compares what the player sees with
 * what the profile, the prefs and the global flags hold. HudTest supplies the game, and a test
 * either taps a button by name or calls the HUD's handler directly, then lets time run so that
 * animations and delayed screens arrive. Flags read while the scene is built, such as the banner
 * side, are set first and followed by a reload; a new display size needs a reinstall. The last
 * tests measure where bars, buttons and board lie on displays of several shapes.
 */
#include "app/app_manager.h"
#include "app/event_bus.h"
#include "app/pref_keys.h"
#include "app/storage/database_manager.h"
#include "drive/board_pointer.h"
#include "game_screen/hud/hud_test.h"
#include "game_screen/tutorial/tutorial_state.h"
#include "online/ads/ads_manager.h"
#include "platform/standin/standin_ad_mediation.h"

namespace zentiq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using HudButtons = HudTest;

TEST_F(HudButtons, MenusSaveTheGameAndHoldInterstitialsUntilTheyClose) {
    startInGame();
    const std::pair<const char*, const char*> menus[]{
        {"onBtnPauseClick", "PauseScreen"},   {"onBtnThemesClick", "ThemeSelector"},
        {"onBtnProfileClick", "Profile"},     {"onBtnLeaderboardClick", "LeaderBoard"},
        {"onBtnSettingsClick", "Settings"},   {"onBtnShopIconClick", "ShopManager"},
        {"onBtnShopDiaClick", "ShopManager"}, {"onBtnDRClick", "DailyGiftScreen"}};
    for (const auto& [button, screen] : menus) {
        SCOPED_TRACE(button);
        // Emptied before each tap, so a game found in the profile afterwards was saved by this
        // very button and not by the one before it.
        profile().savedGame.clear();
        tap(button);
        EXPECT_THAT(screens(), testing::Contains(screen));
        EXPECT_TRUE(globals().blockInterstitialAds);
        EXPECT_FALSE(profile().savedGame.empty());
        closeScreens();
        // The flag has to fall again with the last screen, or interstitials would stay blocked for
        // the rest of the game.
        EXPECT_FALSE(globals().blockInterstitialAds);
    }
}

TEST_F(HudButtons, GiftIsGivenOnceADay) {
    startInGame();
    // Takes today's gift beforehand, so the same button that opens DailyGiftScreen in the test
    // above now answers with a dialog.
    app().availDailyGift(app().getDailyGifts().front());
    tap("onBtnDRClick");
    wait(1);
    EXPECT_THAT(screens(), ElementsAre("InfoDialog"));
    EXPECT_TRUE(shows("come back after 14 hours"));
    closeScreens();
    EXPECT_FALSE(globals().blockInterstitialAds);
}

// The account changes while the pause menu is up: the board in memory belongs to the first user,
// and neither going to the background nor closing the menu may write it into the second user's
// profile.
TEST_F(HudButtons, BoardIsNotSavedIntoAProfileThatSignedInFromAMenu) {
    startInGame();
    // The handle turns empty when its node is destroyed, which is how the test sees that the scene
    // was replaced.
    const Handle<Node> firstHud = &hud();
    tap("onBtnPauseClick");
    UserProfile other = profile();
    other.userId = "somebody-else";
    // Empty from the start, so anything found in it later can only be the first user's board.
    other.savedGame.clear();
    database().SaveUserProfile(other);
    driver().run("background");
    driver().run("foreground");
    EXPECT_THAT(profile().savedGame, IsEmpty());
    wait(1);
    back();
    // The check is made again after the HUD is replaced, because closing the menu and leaving the
    // scene are further moments at which a board could be saved.
    waitUntil([&] { return !firstHud; });
    EXPECT_THAT(profile().savedGame, IsEmpty());
}

TEST_F(HudButtons, PowerUpNeedsItsWholePrice) {
    startInGame();
    EXPECT_FALSE(canTap("onBtnPowerUpShuffle"));
    // The flag alone does not bring the button; the HUD reads it in initialization, which
    // therefore runs again.
    globals().isReshufflePUActive = true;
    hud().initialization();
    hud().onMaxBlockExpUpdate(14);
    // Asked for the same 14 that was just reported as the highest block, so the label must show
    // the price belonging to that block.
    const int price = app().getPowerUpCost(14, PowerUpTypes::SHUFFLE);
    wait(1);
    EXPECT_TRUE(shows(std::to_string(price)));

    // One star short is the nearest miss: the tap leads to the shop, and the balance must still be
    // price - 1 after the shop closes.
    profile().stars = price - 1;
    tap("onBtnPowerUpShuffle");
    EXPECT_THAT(screens(), ElementsAre("ShopManager"));
    closeScreens();
    EXPECT_EQ(profile().stars, price - 1);

    // The exact price is enough and leaves zero, both in the profile and on the coin label.
    profile().stars = price;
    tap("onBtnPowerUpShuffle");
    wait(1);
    EXPECT_EQ(profile().stars, 0);
    EXPECT_EQ(hud().coinText->text(), "0");
}

TEST_F(HudButtons, VideoButtonPaysWhatItPromises) {
    startInGame();
    // The sum comes from the reward's definition, and both the label on the button and the final
    // balance are held against it.
    const int promised = app().getReward(RewardTypes::VIDEOAD)->hints;
    const int before = profile().stars;
    EXPECT_TRUE(shows(fmt::format("+{}", promised)));
    tap("onBtnVideoAdClick");
    wait(10);
    // The ad may or may not show a close button by now, so it is tapped only if it is there.
    if (canTap("onBtnCloseAd"))
        tap("onBtnCloseAd");
    waitUntil([] { return isOpen(ScreenType::InfoDialog); });
    closeScreens();
    EXPECT_EQ(hud().coinText->text(), std::to_string(before + promised));
    EXPECT_FALSE(globals().blockInterstitialAds);
}

TEST_F(HudButtons, VideoButtonComesWithALoadedVideoAndGoesWhenItExpires) {
    auto& video = standIn<platform::StandinAdMediation>().slot(platform::AdFormat::Rewarded);
    // Set before the game starts, so that the very first load already fails and the button has no
    // video to offer.
    video.loading.fails = true;
    startInGame();
    closeScreens();
    EXPECT_FALSE(canTap("onBtnVideoAdClick"));

    // Puts the default loading behaviour back; the wait leaves up to 60 seconds for another load
    // to succeed.
    video.loading = {};
    waitUntil([] { return ads().isRewardedVideoAvailable(); }, 60);
    EXPECT_TRUE(canTap("onBtnVideoAdClick"));

    // The expiry time is moved a minute into the past before the event is published, so time and
    // event agree when the HUD reacts.
    globals().RV_EXPIRE_DT = now().addMinutes(-1);
    EventBusManager::publishEvent(EvtType::VideoAdExpired);
    EXPECT_FALSE(canTap("onBtnVideoAdClick"));
}

TEST_F(HudButtons, HammerDemoCountsOnlyOnceItReachesItsSecondLoop) {
    startInGame();
    // The count lives in the prefs and outlasts each reload, so the rows build on one another: 4.0
    // s adds nothing, 4.5 s makes 1, 9.0 s makes 2, and a further 9.0 s leaves it at 2. The 9.0 s
    // row adds one and not two, although it lasts twice as long as the row before.
    for (const auto& [watched, count] : {std::pair{4.0, 0}, {4.5, 1}, {9.0, 2}, {9.0, 2}}) {
        reloadScene();
        closeScreens();
        hud().showPowerUpDemo();
        wait(watched);
        // A press and release on the screen ends the demo, and the count is read only after that.
        driver().pointerDown({0, 400});
        driver().pointerUp();
        EXPECT_FALSE(view().hammerDemoManager->active());
        EXPECT_EQ(prefs().getInt("HammerDemo"), count);
    }
}

// Calls the handler directly for the first two presses and uses a real tap for the third, since
// that one has to land on the dimming behind the open menu.
TEST_F(HudButtons, DropMenuStartsOpenSoTheFirstPressClosesIt) {
    startInGame();
    const Node& menu = *view().dropMenu;
    hud().onBtnDropMenuClick();
    wait(0.5);
    EXPECT_FALSE(menu.active());

    hud().onBtnDropMenuClick();
    wait(0.5);
    EXPECT_TRUE(menu.active());
    EXPECT_TRUE(canTap("onBtnSettingsClick"));
    EXPECT_FALSE(canTap("onBtnPowerUpDestroy")) << "the dimming holds back the rest";
    tap("onBtnDropMenuClick");
    wait(0.5);
    EXPECT_FALSE(menu.active()) << "a tap on the dimming closes it";
}

TEST_F(HudButtons, OpeningOverlayShowsTheNextGoalUntilTapped) {
    startInGame();
    const int goal = app().getNextMileStoneExp(profile().exp);
    ASSERT_GT(goal, 0);
    hud().showStartScreen();
    wait(1);
    EXPECT_TRUE(shows("NEXT GOAL"));
    // The goal is an exponent and the overlay shows the block's value: a goal of 11 would appear
    // as 2 to the 11th, 2048, in abbreviated form.
    EXPECT_TRUE(shows(AbbreviationUtility::AbbreviateNumber(std::ldexp(1.0, goal))));
    tap("onStartScreenTap");
    wait(0.5);
    EXPECT_FALSE(view().startScreen->active());

    // At this tutorial step the overlay still comes up and can be tapped, but it has no goal to
    // announce.
    prefs().setInt(PrefKeys::TutorialState, static_cast<int>(TutorialState::Step3));
    hud().showStartScreen();
    wait(1);
    EXPECT_TRUE(canTap("onStartScreenTap"));
    EXPECT_FALSE(shows("NEXT GOAL")) << "no goal before the tutorial's first phase is over";
}

TEST_F(HudButtons, BoardFullWarningEndsWithEverythingAtRest) {
    startInGame();
    const Node& hammer = view().dock->button(PowerUpTypes::HAMMER);
    hud().updateAlertOutline(true);
    wait(0.9);
    hud().updateAlertOutline(true);
    wait(0.1);
    // One second after the first report and 0.1 s after the second. A restarted fade would be only
    // at its beginning here, so a value near 0.7 shows that the first one ran on.
    EXPECT_NEAR(view().alertOutline->alpha(), 0.7, 0.03) << "a repeated report does not start it again";
    EXPECT_TRUE(hammer.isTweening());

    hud().updateAlertOutline(false);
    // Long enough for the hammer's current round to run out, since it does not stop at the moment
    // the warning does.
    wait(8);
    EXPECT_EQ(view().alertOutline->alpha(), 0);
    EXPECT_FALSE(hammer.isTweening());
    EXPECT_NEAR(hammer.scale().x, 1, 0.001);
}

TEST_F(HudButtons, BoardFullWarningHoldsStillUnderAScreenSoThatTheFrameBeneathIsDrawnOnce) {
    startInGame();
    const Node& hammer = view().dock->button(PowerUpTypes::HAMMER);
    const Node& outline = *view().alertOutline;
    // The hammer's round of punches and sparkles goes on after the warning ends.
    for (const bool warningLasts : {true, false}) {
        SCOPED_TRACE(warningLasts);
        hud().updateAlertOutline(true);
        wait(1.3);
        hud().updateAlertOutline(warningLasts);
        ASSERT_TRUE(hammer.isTweening());

        driver().tap("onBtnPauseClick");
        wait(0.6);
        // Read once the menu has had 0.6 s to settle everything, then compared with the value 5.3
        // s later to show that the outline stood still meanwhile.
        const float brightness = outline.alpha();
        EXPECT_EQ(brightness > 0, warningLasts) << "a lasting outline stays as it was, an ending one fades";
        EXPECT_NEAR(hammer.scale().x, 1, 0.001) << "the button settles";
        wait(5.3);
        EXPECT_EQ(outline.alpha(), brightness);
        EXPECT_FALSE(hammer.isTweening());
        EXPECT_GT(stage().idleTime(), frames(1)) << "nothing moves under the screen";

        closeScreens();
        wait(0.5);
        // A lasting warning resumes its fading, so its alpha leaves the noted value; an ended one
        // stays at the zero it had faded to.
        EXPECT_EQ(outline.alpha() != brightness, warningLasts);
        EXPECT_EQ(hammer.isTweening(), warningLasts) << "the pulse goes on while the warning does";
        // Ends the warning of the first pass and waits it out, so the second pass starts from
        // rest.
        hud().updateAlertOutline(false);
        wait(8);
    }

    // What else moves the button goes on beneath the screen, such as the dock's fade as the button comes.
    hud().updateAlertOutline(true);
    wait(0.5);
    view().dock->reveal(PowerUpTypes::HAMMER);
    driver().tap("onBtnPauseClick");
    wait(1);
    EXPECT_EQ(hammer.alpha(), 1);
    EXPECT_NEAR(hammer.scale().x, 1, 0.001);
}

TEST_F(HudButtons, NothingDrawnOverThePlayCatchesThePointer) {
    startInGame();
    // Loads the scene directly, because reloadScene waits two seconds and the opening fade would
    // be over by the time of the tap.
    stage().loadScene("Game");
    wait(0.3);
    driver().tap("onBtnPauseClick");
    EXPECT_TRUE(isOpen(ScreenType::PauseScreen)) << "through the opening fade";
    closeScreens();

    hud().updateAlertOutline(true);
    reportMerges(8);
    wait(1);
    ASSERT_FALSE(gameCore().blockMatrix().exponents().empty());
    BoardPointer pointer{[this] { wait(0); }};
    pointer.press(BoardPoint::of({0, 2}));
    // A selected block proves that the press went through the outline and the praise and reached
    // the board.
    EXPECT_NE(gameCore().selectedBlock(), nullptr) << "through the warning and the praise";
    pointer.release();
}

TEST_F(HudButtons, LongestFiguresStayReadable) {
    startInGame();
    profile().stars = std::numeric_limits<int>::max();
    profile().score = profile().maxScore = AbbreviationUtility::ScoreBigIntToString(mpz_class("987654321098765432"));
    // With nine digits allowed, 987654321098765432 is cut to whole billions: 987,654,321 and a B.
    uiGlobals().noOfDigitDisplayUserScore = 9;
    hud().initUserProgress();
    wait(0.1);
    EXPECT_EQ(hud().coinText->text(), "2,147,483,647");
    EXPECT_EQ(view().topBar->crownText->text(), "987,654,321B");
    EXPECT_THAT(inspect::layoutProblems(), IsEmpty());
}

// Both ratios are reached in double precision against constants that lie just below 2.1 and 1.9.
TEST_F(HudButtons, TallAndLongDisplaysMoveTheBarsFromTheirExactRatios) {
    // At a width of 1080, 2268 is exactly 2.1 and 2052 exactly 1.9, and each stands beside the
    // height one pixel below it. The bars shift only from 2.1 on, while the room for a top banner
    // grows from 150 to 165 at 1.9.
    for (const auto& [height, stripRise, barsDrop, bannerRoom] : {std::tuple{2268, 15.0f, 5.0f, 165.0f},
                                                                  {2267, 0.0f, 0.0f, 165.0f},
                                                                  {2052, 0.0f, 0.0f, 165.0f},
                                                                  {2051, 0.0f, 0.0f, 150.0f}}) {
        SCOPED_TRACE(height);
        options.displaySize = {1080, height};
        reinstall();
        startInGame();
        EXPECT_EQ(view().bottomStrip->y(), stripRise);
        EXPECT_EQ(view().topBar->y(), -barsDrop);
        // Taken without a top banner; the reload below brings the banner, and the difference is
        // the room made for it.
        const float top = view().topBar->worldRect().max.y;
        globals().isTopBanner = true;
        reloadScene();
        EXPECT_NEAR(top - view().topBar->worldRect().max.y, bannerRoom, 0.01f);
    }
}

TEST_F(HudButtons, NothingOverlapsOnAnyDisplayWithEitherBanner) {
    for (const auto display :
         {platform::DisplaySize{1080, 1920}, {1080, 1944}, {1080, 2160}, {1080, 2400}, {1536, 2048}}) {
        options.displaySize = display;
        reinstall();
        startInGame();
        for (const bool top : {false, true}) {
            SCOPED_TRACE(fmt::format("{}x{}, banner at the {}", display.width, display.height, top ? "top" : "bottom"));
            globals().isTopBanner = top;
            // The three extra power-ups go with the top banner, so one pass has the fewest buttons
            // and the other the most.
            globals().isBombPUActive = globals().is2XPUActive = globals().isReshufflePUActive = top;
            reloadScene();
            closeScreens();

            const Rect free = Rect::around({}, stage().canvasSize()).inset(bannerInsets());
            // The board goes in first and is therefore checked against every button like any other
            // box.
            std::vector<Rect> boxes{view().board.worldRect()};
            for (const auto& [name, button] : inspect::buttons())
                if (name.starts_with("onBtn"))
                    boxes.push_back(button->worldRect());
            // The board and 11 buttons, or 14 with the three extra power-ups. A fixed count keeps
            // the test from passing when buttons are not found.
            EXPECT_EQ(boxes.size(), top ? 15u : 12u);
            for (size_t i = 0; i < boxes.size(); ++i) {
                // Shrunk by half a unit on each side, so boxes that merely touch, or differ by
                // rounding, do not count as overlapping.
                const Rect box = boxes[i].inset(Insets::all(0.5f));
                // A box equals its intersection with the free area only if it lies wholly inside
                // it.
                EXPECT_EQ(box.intersection(free), box) << i;
                for (size_t other = 0; other < i; ++other)
                    EXPECT_TRUE(box.intersection(boxes[other]).empty()) << i << " and " << other;
            }
        }
    }
}

} // namespace
} // namespace zentiq
