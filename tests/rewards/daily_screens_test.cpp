/*
 * Plays the daily rewards, gift box, wheel, quests, shop and card album through their buttons, and
 * checks the star balance, the open screens and the analytics events. Tests on the shared fixture
 * begin at the home screen, tap buttons by their handler names, and move the clock with skip or
 * setNow to reach another day. Claims paid for by a video go through a pair of helpers that watch
 * the ad or close it early. Two plain tests check the wheel's motion and the swipe classifier
 * without the fixture.
 */
#include "app/app_manager.h"
#include "app/globals.h"
#include "app/screens/screens_manager.h"
#include "online/ads/ads_manager.h"
#include "platform/standin/standin_ad_mediation.h"
#include "rewards/cards/swipe_detector.h"
#include "rewards/daily_reward/daily_reward_manager.h"
#include "rewards/quests/daily_quest_manager.h"
#include "rewards/wheel/wheel_spin.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double day = 24 * 60 * 60;

class DailyScreens : public PlayTest {
protected:
    DailyScreens() { startAtHome(); }

    static int stars() { return profile().stars; }

    // The first wait matters: the ad may open some frames after the tap, and the second wait alone
    // would be satisfied before it appeared.
    void watchVideo() {
        waitUntil([] { return isOpen(ScreenType::VideoAd); });
        waitUntil([] { return !isOpen(ScreenType::VideoAd); });
    }

    void abandonVideo() {
        tap("onBtnCloseAd");
        waitUntil([] { return !isOpen(ScreenType::VideoAd); });
    }

    /// Taps the button, then presses where it was once more and hits Back twice, as an impatient player would.
    void hammer(std::string_view button) {
        waitUntil([&] { return canTap(button); });
        // The position is taken before the tap, since the button may be gone when the second press
        // has to land there.
        const Vec2 place = inspect::button(button).worldRect().centre();
        tap(button);
        driver().pointerDown(place);
        driver().pointerUp();
        back();
        back();
        wait(3);
    }

    /// The amount in the label that reads "+amount".
    static int shownPrize(Node& screen) {
        // Visits the whole screen and keeps the last match, or 0 when no label starts with a plus.
        // std::stoi accepts the sign, so "+144" gives 144, but it throws if no number follows.
        int prize = 0;
        screen.visit([&](Node& node) {
            if (const auto* label = dynamic_cast<Label*>(&node); label && label->text().starts_with('+'))
                prize = std::stoi(label->text());
        });
        return prize;
    }
};

TEST_F(DailyScreens, TheLadderClimbsDayByDayAndStartsAgainAfterAGap) {
    // Days to skip, stars paid and day number reported. One day apart, the ladder climbs 50, 75,
    // 100, 150, 200 and then stays on day 5; a jump of two days drops it back to 50 and day 1.
    const std::tuple<int, int, int> claims[]{{0, 50, 1},  {1, 75, 2},  {1, 100, 3}, {1, 150, 4},
                                             {1, 200, 5}, {1, 200, 5}, {2, 50, 1}};
    for (const auto& [daysLater, amount, dayNo] : claims) {
        skip(daysLater * day);
        const int before = stars();
        tap("OnBtnDailyDRClick");
        tap("onBtnClaimClick");
        const Json report = events("DR").back().params;
        tap("onBtnOk");
        EXPECT_EQ(stars(), before + amount);
        EXPECT_EQ(std::tuple(report["dis"], report["val1"], report["val2"]),
                  std::tuple(Json("claim"), Json(std::to_string(amount)), Json(std::to_string(dayNo))));
        EXPECT_FALSE(canTap("onBtnClaimClick") || canTap("onBtnClaim2xClick"));
        back();
        EXPECT_EQ(events("DR").back().params["dis"], Json("close"));
    }
}

TEST_F(DailyScreens, TheDailyVideoDoublesOnlyWhenWatchedAndTheNextClaimComesAtMidnight) {
    const int before = stars();
    tap("OnBtnDailyDRClick");
    tap("onBtnClaim2xClick");
    abandonVideo();
    EXPECT_EQ(stars(), before);
    tap("onBtnClaim2xClick");
    watchVideo();
    EXPECT_EQ(stars(), before + 100);
    const Json report = events("DR").back().params;
    EXPECT_EQ(std::tuple(report["dis"], report["val1"], report["val2"]),
              std::tuple(Json("multi"), Json("100"), Json("1")));

    restart();
    startAtHome();
    tap("OnBtnDailyDRClick");
    wait(1);
    EXPECT_FALSE(canTap("onBtnClaimClick"));
    // The countdown runs to midnight, so 13:59 left puts the clock just past 10:00. The seconds
    // are left out because they depend on how long the steps took.
    EXPECT_TRUE(shows("13:59:"));
    skip(day);
    tap("onBtnClaimClick");
    EXPECT_EQ(stars(), before + 100 + 75);
}

TEST_F(DailyScreens, TheNeedleChoosesTheVideosFactor) {
    const int before = stars();
    tap("OnBtnDailyDRClick");
    wait(1);
    static_cast<DailyRewardManager*>(ScreensManager::instance().find(ScreenType::DailyRewardManager))->initMovingBar();
    waitUntil([] { return shows("Claim  x4"); });
    driver().tap("onBtnClaim2xClick");
    watchVideo();
    // Day 1 is worth 50, so x4 gives 200. A needle that has moved on to a higher factor by the
    // time the press counts still passes.
    EXPECT_GE(stars(), before + 4 * 50);
}

TEST_F(DailyScreens, TheGiftPaysWhatItShowsOnceADay) {
    const int before = stars();
    const auto openBox = [&] {
        tap("OnBtnDailyGiftClick");
        tap("onBtnGift2Click");
        tap("onBtnVideoClaimClick");
    };
    openBox();
    abandonVideo();
    EXPECT_THAT(screens(), IsEmpty());
    EXPECT_EQ(stars(), before);

    waitUntil([] { return ads().isRewardedVideoAvailable(); });
    openBox();
    watchVideo();
    // The size of the gift varies, so it is worked out from the balance and then looked for on the
    // screen.
    const int won = stars() - before;
    EXPECT_THAT(inspect::texts(), testing::Contains(std::to_string(won)));
    EXPECT_FALSE(canTap("onBtnVideoClaimClick"));
    back();
    EXPECT_THAT(screens(), IsEmpty());
    EXPECT_EQ(stars(), before + won);
    tap("OnBtnDailyGiftClick");
    EXPECT_THAT(screens(), ElementsAre("InfoDialog"));
}

TEST_F(DailyScreens, HammeredClaimsPayOnce) {
    // With no rewarded video ready, the gift is claimed with the plain button. Its size is not
    // fixed, so the check takes a range of 60 to 90.
    standIn<platform::StandinAdMediation>().slot(platform::AdFormat::Rewarded).isReady = false;
    int before = stars();
    tap("OnBtnDailyGiftClick");
    tap("onBtnGift3Click");
    hammer("onBtnClaimClick");
    EXPECT_THAT(screens(), IsEmpty());
    EXPECT_THAT(stars() - before, testing::AllOf(testing::Ge(60), testing::Le(90))) << "a plain gift, once";
    EXPECT_TRUE(shows(std::to_string(stars())));

    before = stars();
    tap("OnBtnDailyDRClick");
    hammer("onBtnClaimClick");
    EXPECT_EQ(stars(), before + 50);
}

TEST_F(DailyScreens, AGiftWithNowhereToFlyIsPaidAndCloses) {
    standIn<platform::StandinAdMediation>().slot(platform::AdFormat::Rewarded).isReady = false;
    const int before = stars();
    driver().open(ScreenType::DailyGiftScreen);
    tap("onBtnGift1Click");
    tap("onBtnClaimClick");
    EXPECT_THAT(screens(), IsEmpty());
    EXPECT_THAT(stars() - before, testing::AllOf(testing::Ge(60), testing::Le(90)));
}

TEST_F(DailyScreens, TheWheelPaysThePrizeUnderItsPointerAndHomeCountsUpToIt) {
    const int before = stars();
    tap("OnBtnWheelClick");
    tap("onBtnWheelStopClick");
    abandonVideo();
    waitUntil([] { return ads().isRewardedVideoAvailable(); });
    tap("onBtnWheelStopClick");
    watchVideo();
    waitUntil([] { return canTap("onBtnClaimClick"); });

    Node& screen = *ScreensManager::instance().find(ScreenType::FortuneWheelScreen);
    // Finds the prize that came to rest at the top without asking the wheel for its result. Labels
    // on the wheel are told from the rest by their parent's floating layout, and the label with
    // the greatest world y is the one under the pointer.
    const Label* topmost = nullptr;
    screen.visit([&](Node& node) {
        const auto* label = dynamic_cast<Label*>(&node);
        const bool isOnWheel = label && label->parent()->layout().floating;
        if (isOnWheel && (!topmost || label->worldPosition().y > topmost->worldPosition().y))
            topmost = label;
    });
    ASSERT_TRUE(topmost);
    const int prize = std::stoi(topmost->text());
    EXPECT_EQ(shownPrize(screen), prize);
    EXPECT_EQ(stars(), before + prize);

    tap("onBtnClaimClick");
    // Catches the home counter partway: for a prize of 144 it must show 20 above the old balance,
    // as the integer division drops the rest.
    waitUntil([&] { return shows(std::to_string(before + prize / 7)); }, 1);
    tap("OnBtnWheelClick");
    wait(1.5);
    EXPECT_TRUE(shows("Come back after"));
    EXPECT_THAT(inspect::texts(), testing::Contains("Stop")) << "a spent wheel shows its button switched off";
    EXPECT_FALSE(canTap("onBtnWheelStopClick"));
    skip(day);
    waitUntil([] { return screens().empty(); }, 2);
}

TEST_F(DailyScreens, ASpentWheelCountsDownToTheDaysLastSecondAndClosesWithNothing) {
    app().availWheelReward(0);
    // Midnight is 05:03:09 away; half a second later the remainder is cut down to 05:03:08.
    setNow(DateTime(2026, 3, 4, 18, 56, 51));
    tap("OnBtnWheelClick");
    wait(0.5);
    EXPECT_TRUE(shows("05:03:08"));
    // At 23:59:58.5 the screen is still there, and one second later, at 23:59:59.5, it has gone:
    // it closes within the day's last second, not at midnight itself.
    setNow(DateTime(2026, 3, 4, 23, 59, 57));
    wait(1.5);
    EXPECT_THAT(screens(), ElementsAre("FortuneWheelScreen"));
    wait(1);
    EXPECT_THAT(screens(), IsEmpty()) << "no fly-in for a wheel that paid nothing";
}

TEST(WheelSpin, RestsOnItsTargetAfterOneToTwoTurnsAtAnyFrameRate) {
    // Around a base of 120, neighbours add up to twice the base: 144 + 96, 168 + 72, 192 + 48 and
    // 216 + 24 each make 240.
    EXPECT_THAT(wheelPrizes(120), ElementsAre(144, 96, 168, 72, 192, 48, 216, 24));
    for (const float frame : {1 / 240.0f, 1 / 60.0f, 1 / 7.0f, 0.9f})
        for (int sector = 0; sector < wheelSectors; ++sector) {
            const auto target = static_cast<float>(sector * sectorDegrees);
            WheelSpin spin;
            spin.advance(1);
            spin.aimAt(target);
            float seconds = 0;
            for (; !spin.isAtRest() && seconds < 20; seconds += frame)
                spin.advance(frame);
            EXPECT_TRUE(spin.isAtRest());
            // Compared exactly: the resting angle has to be the target itself, with no whole turns
            // or rounding left in it.
            EXPECT_EQ(spin.angle(), target);
            EXPECT_GT(seconds, 2.9f);
        }
}

TEST_F(DailyScreens, AQuestIsCaughtUpClaimedOnceAndStaysCollected) {
    // The progress is set behind the quest screen's back, so opening the screen has to catch the
    // quest up before it can be claimed.
    profile().exp = DailyQuestManager::instance().getTargetBlockExp();
    const int before = stars();
    tap("OnBtnQuestClick");
    tap("onClaimClick");
    tap("onBtnOk");
    EXPECT_EQ(stars(), before + 100);
    // 1/1 is the claimed quest, and 1/4 is the row for completing all four of the day's quests.
    EXPECT_TRUE(shows("1/1") && shows("1/4"));

    restart();
    startAtHome();
    tap("OnBtnQuestClick");
    wait(1.5);
    EXPECT_TRUE(shows("1/1"));
    EXPECT_FALSE(canTap("onClaimClick"));
}

TEST_F(DailyScreens, ACreditAnnouncesOnlyWhatLandedAndAFullPurseIsToldNothing) {
    const auto watched = [this] {
        waitUntil([] { return ads().isRewardedVideoAvailable(); });
        watchVideo();
    };
    // Each row makes one credit through the screens and names the screen that has to be open when
    // some of it landed.
    const struct {
        const char* name;
        std::function<void()> claim;
        ScreenType announcer;
    } paths[] = {
        {"daily reward", [&] { tap("OnBtnDailyDRClick"), tap("onBtnClaimClick"); }, ScreenType::InfoDialog},
        {"daily gift",
         [&] {
             tap("OnBtnDailyGiftClick"), tap("onBtnGift1Click");
             waitUntil([] { return canTap("onBtnClaimClick") || canTap("onBtnVideoClaimClick"); });
             canTap("onBtnClaimClick") ? tap("onBtnClaimClick") : (tap("onBtnVideoClaimClick"), watched());
         },
         ScreenType::DiamondsColletionScreen},
        {"wheel",
         [&] {
             tap("OnBtnWheelClick"), tap("onBtnWheelStopClick"), watched();
             waitUntil([] { return canTap("onBtnClaimClick"); });
         },
         ScreenType::FortuneWheelScreen},
        {"quest",
         [&] {
             profile().exp = DailyQuestManager::instance().getTargetBlockExp();
             tap("OnBtnQuestClick"), tap("onClaimClick");
         },
         ScreenType::InfoDialog},
        {"shop video", [&] { driver().open(ScreenType::ShopManager), tap("onRightBtnClick"), watched(); },
         ScreenType::InfoDialog},
    };
    // The amount that each text on screen names, its digits alone.
    const auto namedAmounts = [] {
        std::vector<std::string> amounts;
        for (std::string text : inspect::texts()) {
            // "You got +7" becomes "7", while texts without digits are dropped. The unsigned char
            // matters: std::isdigit is undefined for the negative values that bytes of non-ASCII
            // text can have.
            std::erase_if(text, [](unsigned char c) { return !std::isdigit(c); });
            if (!text.empty())
                amounts.push_back(text);
        }
        return amounts;
    };
    const auto prizes = [] {
        return std::ranges::count_if(inspect::texts(), [](auto& text) { return text[0] == '+'; });
    };
    for (const auto& path : paths) {
        // With room for 7, only 7 of the prize fits below INT_MAX, and that is the number to be
        // named; with room for 0 nothing lands.
        for (const int room : {7, 0}) {
            SCOPED_TRACE(fmt::format("{} with room for {}", path.name, room));
            for (int presses = 0; presses < 5 && !screens().empty(); ++presses)
                back(), wait(1);
            skip(day);
            profile().stars = INT_MAX - room;
            app().updateUserProfile(profile(), false);
            // Some texts may start with a plus already, so the full-purse case compares counts
            // rather than expecting zero.
            const auto prizesBefore = prizes();
            path.claim();
            wait(0.5);
            EXPECT_EQ(stars(), INT_MAX);
            if (room > 0) {
                EXPECT_TRUE(isOpen(path.announcer));
                if (path.announcer != ScreenType::DiamondsColletionScreen) {
                    EXPECT_THAT(namedAmounts(), testing::Contains("7"));
                }
            } else {
                EXPECT_FALSE(isOpen(ScreenType::InfoDialog) || isOpen(ScreenType::DiamondsColletionScreen));
                EXPECT_EQ(prizes(), prizesBefore) << "no prize is named";
            }
        }
    }
}

TEST_F(DailyScreens, QuestRowsSayTheQuestInTheScreensOwnWords) {
    const std::pair<DateTime, std::vector<std::string>> days[]{
        {DateTime(2026, 3, 8, 9, 0, 0),
         {"Complete all quests", "Merge 800 blocks", "Create the block", "Use power-ups twice", "Watch 3 videos"}},
        {DateTime(2026, 3, 11, 9, 0, 0),
         {"Complete all quests", "Merge 400 blocks", "Create the block", "Use power-ups twice", "Watch a video"}}};
    for (const auto& [date, titles] : days) {
        setNow(date);
        // The restart comes after the date is set, so that the app starts up on that day and shows
        // its quests.
        restart();
        startAtHome();
        tap("OnBtnQuestClick");
        wait(1.5);
        for (const std::string& title : titles)
            EXPECT_TRUE(shows(title)) << title;
        EXPECT_FALSE(shows("合并")) << date.format();
        // The stored title begins with the Chinese word for merge. The screen shows English
        // wording instead and must leave the stored text unchanged.
        const std::string stored = DailyQuestManager::instance().getToadayQuest().at(1).title;
        EXPECT_TRUE(stored.starts_with("合并")) << "the stored title stays as it was";
    }
}

TEST_F(DailyScreens, TheShopPaysForAVideoAndListsTheNextWhenItLoads) {
    const int before = stars();
    driver().open(ScreenType::ShopManager);
    tap("onRightBtnClick");
    watchVideo();
    EXPECT_THAT(screens(), ElementsAre("ShopManager", "InfoDialog"));
    EXPECT_EQ(stars(), before + 100);
    tap("onBtnOk");
    waitUntil([] { return canTap("onRightBtnClick"); });
}

TEST_F(DailyScreens, AnEmptyShopSaysSoAndCloses) {
    setOnline(false);
    driver().open(ScreenType::ShopManager);
    waitUntil([] { return shows("No Items are available"); });
    tap("onBtnOk");
    EXPECT_THAT(screens(), IsEmpty());
}

TEST_F(DailyScreens, TheViewerPagesThroughUnlockedCardsOnlyAndATapClosesIt) {
    // A highest block of 12 unlocks the first two cards, C11 and C12.
    profile().maxExp = 12;
    tap("OnBtnCardCollectionClick");
    tap("OnClick_Card");
    wait(1);
    EXPECT_THAT(events("View_C11"), testing::Not(IsEmpty()));
    const auto stroke = [&](Vec2 by) {
        driver().pointerDown({});
        driver().pointerMove(by);
        driver().pointerUp();
    };
    stroke({-200, 0});
    // The second swipe finds no further unlocked card and stays on C12.
    stroke({-200, 0});
    EXPECT_TRUE(shows(art::cardTitles[1]));
    tap("onBtnShareClick");
    EXPECT_THAT(events("share_view_C12"), testing::Not(IsEmpty()));
    back(); // Closes the share sheet.
    tap("OnCLickRightBtn");
    EXPECT_TRUE(shows(art::cardTitles[0]));
    // Four units is too short for a swipe, so the stroke counts as a tap and closes the viewer,
    // leaving the album underneath.
    stroke({4, 0});
    wait(0.6);
    EXPECT_THAT(screens(), ElementsAre("CardsCollectionSubMenu"));
}

TEST_F(DailyScreens, ANewCardFliesIntoTheAlbum) {
    driver().open(ScreenType::CardCollectionCardPopup);
    tap("OnClickContinueBtn");
    waitUntil([] { return screens().empty(); }, 2);
    EXPECT_EQ(prefs().getInt("LastCollectedCard"), 2);
}

// The limit lies between 4 and 5 units, and y points up, so a negative y is Down. A stroke need
// not be straight: {-90, 40} climbs about 24 degrees and is still Left, while equal parts give a
// diagonal.
TEST(Swipes, AreToldApartByLengthAndDirection) {
    const std::pair<Vec2, Swipe> cases[]{{{4, 0}, Swipe::None},      {{5, 0}, Swipe::Right},
                                         {{-90, 40}, Swipe::Left},   {{10, -90}, Swipe::Down},
                                         {{70, 70}, Swipe::UpRight}, {{-70, -70}, Swipe::DownLeft}};
    for (const auto& [stroke, direction] : cases)
        EXPECT_EQ(classifySwipe(stroke), direction);
}

} // namespace
} // namespace zentiq
