#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/screens/navigation.h"
#include "game_screen/hud/game_ui_manager.h"
#include "platform/standin/standin_ad_mediation.h"
#include "rewards/fly_in/diamonds_anim_screen_data.h"
#include "rewards/fly_in/diamonds_colletion_screen_data.h"
#include "rewards/milestones/double_up_screen_data.h"
#include "rewards/milestones/mini_milestone_screen_data.h"
#include "rewards/milestones/multiplier_bar.h"
#include "rewards/milestones/new_block_unlock_screen_data.h"
#include "rewards/milestones/new_mile_stone_achieved_screen_data.h"
#include "rewards/milestones/next_goal_screen_data.h"
#include "rewards/milestones/tile_elimination_screen_data.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MilestoneScreens : public PlayTest {
protected:
    MilestoneScreens() { startInGame(); }

    static GameUIManager& hud() { return GameUIManager::instance(); }
    static auto& video() { return standIn<platform::StandinAdMediation>().slot(platform::AdFormat::Rewarded); }

    // Answers are collected rather than compared on arrival, so a callback that runs twice leaves
    // two entries and fails the test.
    Callback<bool> noteAnswer() {
        return {&owner, [this](bool answer) { answers.push_back(answer); }};
    }
    Callback<> noteClosing() {
        return {&owner, [this] { ++closings; }};
    }

    /// As the board reports a new highest block. Returns when the dialog has just opened.
    void reachMilestone(int exp) {
        hud().OnMilestoneAchieved(false, exp, exp + 1, 1, {});
        waitUntil([] { return isOpen(ScreenType::NewMileStoneAchievedScreen); });
    }

    // Pins the factor to 5, so that the expected payment can be worked out beforehand. The tap
    // must come directly after the text is seen, before the needle moves on.
    void tapVideoAtTimesFive() {
        // Until the needle moves, the button shows the factor that was won last.
        wait(1);
        waitUntil([] { return shows("Claim  x5"); });
        driver().tap("btnVideoClick");
    }

    // Waits until the close button can be tapped, then leaves it alone: the ad has to go away by
    // itself to count as watched to the end.
    void watchVideo() {
        waitUntil([] { return canTap("onBtnCloseAd"); });
        waitUntil([] { return !isOpen(ScreenType::VideoAd); });
    }

    // Closes the ad by hand, which forfeits the reward. Readiness is set before the closing tap,
    // so the dialog already finds the new value when it returns: with true the video button can be
    // used again, with false just the plain claim is left.
    void abandonVideo(bool anotherIsLoaded) {
        waitUntil([] { return canTap("onBtnCloseAd"); });
        video().isReady = anotherIsLoaded;
        tap("onBtnCloseAd");
        waitUntil([] { return !isOpen(ScreenType::VideoAd); });
    }

    /// Every text that the game's counter shows until `screen` closes, but for the first.
    std::vector<std::string> countsDuring(ScreenType screen) {
        // Starting with the text already on show gives `back()` something to compare with; that
        // entry is dropped again at the return.
        std::vector<std::string> counts{hud().coinText->text()};
        // The text is read before the screen is tested, so a change made in the very frame that
        // closes the screen is still recorded.
        waitUntil([&] {
            if (hud().coinText->text() != counts.back())
                counts.push_back(hud().coinText->text());
            return !isOpen(screen);
        });
        return {counts.begin() + 1, counts.end()};
    }

    std::vector<bool> answers;
    int closings = 0;
};

TEST_F(MilestoneScreens, AMilestonePaysWhatItShowsOnceHoweverItIsClaimed) {
    struct Claim {
        const char* name;
        std::function<void()> beforeClosing;
        int factor;
    };
    // The comma operator runs the steps of a claim from left to right. An abandoned video with no
    // other one loaded must fall back to factor 1, while a second video that is watched still
    // earns the full 5.
    const std::vector<Claim> claims{
        {"plainly", [] {}, 1},
        {"by video", [&] { tapVideoAtTimesFive(), watchVideo(); }, 5},
        {"with the video button hammered", [&] { tapVideoAtTimesFive(), tap("btnVideoClick"), watchVideo(); }, 5},
        {"after an abandoned video", [&] { tapVideoAtTimesFive(), abandonVideo(false); }, 1},
        {"by a second video", [&] { tapVideoAtTimesFive(), abandonVideo(true), tap("btnVideoClick"), watchVideo(); },
         5},
    };
    int exp = 11;
    for (const Claim& claim : claims) {
        SCOPED_TRACE(claim.name);
        const int before = profile().stars;
        // The plain claim at exp 11 pays (20 + 11) * 1 = 31, and the video claim at exp 12 pays
        // (20 + 12) * 5 = 160. It is worked out before `exp++` below moves on to the next block.
        const int amount = (20 + exp) * claim.factor;
        reachMilestone(exp++);
        claim.beforeClosing();
        wait(3);
        EXPECT_TRUE(shows("+" + std::to_string(amount)));
        tap("showCoinAnim");
        // Once claimed, the button must be dead while the diamonds fly, or a second tap could pay
        // again.
        EXPECT_FALSE(canTap("showCoinAnim"));
        wait(3);

        EXPECT_THAT(screens(), IsEmpty());
        EXPECT_EQ(profile().stars, before + amount);
        // Earlier rounds have left their own reports, so the last one belongs to this claim. An
        // abandoned video must be reported as "claim", not "multi".
        const Json report = events("BOR").back().params;
        EXPECT_EQ(report["dis"], Json(claim.factor > 1 ? "multi" : "claim"));
        EXPECT_EQ(report["val"], Json(std::to_string(amount)));
        EXPECT_EQ(report["val2"], Json(std::to_string(claim.factor)));
    }
}

TEST_F(MilestoneScreens, ClosingBeforeTheVideoStartsCancelsIt) {
    const int before = profile().stars;
    reachMilestone(11);
    tapVideoAtTimesFive();
    // Long enough for the tap to register, short enough that the ad is not open yet.
    wait(0.6);
    back();
    // Stops at either outcome, so an ad that opens after all is caught by the expectations below.
    // The further wait gives a late ad or a second payment time to appear.
    waitUntil([] { return screens().empty() || isOpen(ScreenType::VideoAd); });
    wait(2);
    EXPECT_THAT(screens(), IsEmpty());
    EXPECT_EQ(profile().stars, before + 31);
}

TEST_F(MilestoneScreens, BackTwiceCutsTheFlyInShortAndPaysOnce) {
    const int before = profile().stars;
    reachMilestone(11);
    // The first press claims the reward and starts the fly-in, the second ends it. No time passes
    // in between, so the screens must be gone at once, and the wait afterwards would expose a
    // payment still under way.
    back();
    back();
    EXPECT_THAT(screens(), IsEmpty());
    wait(2);
    EXPECT_EQ(profile().stars, before + 31);
    EXPECT_EQ(hud().coinText->text(), std::to_string(before + 31));
}

TEST_F(MilestoneScreens, AnInterstitialFollowsOnlyWhenAskedForAndNoVideoWasWatched) {
    struct Case {
        bool doShowInter;
        bool withVideo;
        bool follows;
    };
    // The first entry names its type so that the list's type can be deduced; the others can then
    // be bare braces. The case that ends with an ad on screen stands last, because nothing here
    // closes it.
    for (const auto [doShowInter, withVideo, follows] :
         {Case{false, false, false}, {true, true, false}, {true, false, true}}) {
        pushScreen(ScreenType::NewMileStoneAchievedScreen, NewMileStoneAchievedScreenData{11, {}, {}, doShowInter});
        if (withVideo) {
            tap("btnVideoClick");
            watchVideo();
        }
        // Moves the clock on by an hour, so that each claim comes well after the one before.
        skip(3600);
        tap("showCoinAnim");
        wait(3);
        // The video has the same close button, but `watchVideo()` has waited for that ad to go, so
        // a button found now belongs to the interstitial.
        EXPECT_EQ(canTap("onBtnCloseAd"), follows) << doShowInter << withVideo;
    }
}

TEST_F(MilestoneScreens, InfinityHasNoNextBlockAndWithoutAVideoIsClaimedPlainly) {
    // Set before the dialog opens, so that it never has a video to offer.
    video().isReady = false;
    pushScreen(ScreenType::NewMileStoneAchievedScreen, NewMileStoneAchievedScreenData{608, {}, noteAnswer()});
    wait(3);
    EXPECT_FALSE(shows("Next"));
    EXPECT_FALSE(canTap("btnVideoClick"));
    tap("showCoinAnim");
    wait(2);
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(MilestoneScreens, TheTopBlockAndAnEmptyMilestoneRowOpenAndCloseEveryDialog) {
    const int top = Constants::infinityExp;
    // Each record is held in a `std::any`, so its type has to be the one that the screen beside it
    // expects. The default-constructed milestones stand for a row without any values.
    const std::pair<ScreenType, std::any> dialogs[]{
        {ScreenType::NewMileStoneAchievedScreen, NewMileStoneAchievedScreenData{top, {}, noteAnswer()}},
        {ScreenType::DoubleUpScreen, DoubleUpScreenData{top, true, {}, noteAnswer()}},
        {ScreenType::DoubleUpScreen, DoubleUpScreenData{top, false, {}, noteAnswer()}},
        {ScreenType::MiniMilestoneScreen, MiniMilestoneScreenData{top, {}, noteAnswer()}},
        {ScreenType::NextGoalScreen, NextGoalScreenData{top, -1, {}, noteAnswer()}},
        {ScreenType::NewBlockUnlockScreen, NewBlockUnlockScreenData{top - 1, top, noteClosing()}},
        {ScreenType::TileEliminationScreen, TileEliminationScreenData{top - 1, top, noteClosing()}},
    };
    for (const auto& [screen, record] : dialogs) {
        pushScreen(screen, record);
        wait(3);
        back();
        wait(2);
        // Stops the test at the first dialog that stays open, since it would lie under the next
        // one and take part in its result.
        ASSERT_THAT(screens(), IsEmpty()) << nameOf(screen);
    }
    // Five dialogs answer through `noteAnswer()` and two through `noteClosing()`, which makes
    // seven reports.
    EXPECT_EQ(answers.size() + closings, 7);
}

TEST(MultiplierBarTest, TheNearestMarkWinsAndATieGoesToTheLaterOne) {
    // Marks lie at whole numbers. A place of 0.49 still belongs to mark 0 and wins 2, while 0.5 is
    // as near to mark 1 and wins its 3; likewise 3.5 goes to mark 4.
    for (const auto& [place, factor] : {std::pair{0.0f, 2}, {0.49f, 2}, {0.5f, 3}, {3.0f, 5}, {3.5f, 4}, {6.0f, 2}})
        EXPECT_EQ(MultiplierBar::rewardsX[MultiplierBar::nearestMark(place)], factor) << place;
}

TEST_F(MilestoneScreens, TheFlyInsCountUpInSeventhsAndLeaveTheBalanceAlone) {
    profile().stars = 12'000;
    pushScreen(ScreenType::DiamondsAnimScreen,
               DiamondsAnimScreenData{hud().coinText, hud().coinImage, hud().coinText, 100, noteClosing()});
    // A seventh of 100 is 14 in whole numbers. This screen closes after six steps, at 12,000 + 6 *
    // 14 = 12,084.
    EXPECT_THAT(countsDuring(ScreenType::DiamondsAnimScreen),
                ElementsAre("12014", "12028", "12042", "12056", "12070", "12084"));

    DiamondsColletionScreenData burst{.coinsAdded = 100, .onPop = noteClosing()};
    burst.aimAt(*hud().coinImage, *hud().coinText);
    pushScreen(ScreenType::DiamondsColletionScreen, burst);
    // Seven steps of 14 make 98, so a last step adds the missing 2 and the count ends on 12,100.
    // It begins at 12,014 again, so nothing carries over from the first fly-in.
    EXPECT_THAT(countsDuring(ScreenType::DiamondsColletionScreen),
                ElementsAre("12014", "12028", "12042", "12056", "12070", "12084", "12098", "12100"));

    EXPECT_EQ(closings, 2);
    EXPECT_EQ(profile().stars, 12'000);
}

TEST_F(MilestoneScreens, AFlyInWithNowhereToGoClosesAtOnce) {
    // With no target the screen has nothing to animate, yet it must still call `onPop`. No wait
    // follows, so that has to happen within the push.
    pushScreen(ScreenType::DiamondsAnimScreen,
               DiamondsAnimScreenData{.source = hud().coinImage, .onPop = noteClosing()});
    EXPECT_EQ(closings, 1);
    EXPECT_THAT(screens(), IsEmpty());
}

TEST_F(MilestoneScreens, ADoubleUpTakesExactlyItsPriceOrOpensTheShop) {
    struct Offer {
        ScreenType screen;
        std::any record;
        int price;
    };
    const MilestoneDef milestone{.duCost = 151};
    // The flag set to false halves the price in whole numbers: 151 / 2 = 75. The odd cost is what
    // makes the rounding visible.
    const std::vector<Offer> offers{
        {ScreenType::DoubleUpScreen, DoubleUpScreenData{11, true, milestone, noteAnswer()}, 151},
        {ScreenType::DoubleUpScreen, DoubleUpScreenData{11, false, milestone, noteAnswer()}, 75},
        {ScreenType::MiniMilestoneScreen, MiniMilestoneScreenData{11, milestone, noteAnswer()}, 151},
    };
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.price);
        // One diamond short must lead to the shop without an answer, and the offer stays open
        // beneath it for the second try.
        profile().stars = offer.price - 1;
        pushScreen(offer.screen, offer.record);
        tap("onBtnDouble");
        EXPECT_TRUE(isOpen(ScreenType::ShopManager));
        popScreen(ScreenType::ShopManager);
        EXPECT_THAT(answers, IsEmpty());

        // The exact price is enough and answers true. The offer is then opened afresh and left by
        // its back button, which answers false.
        profile().stars = offer.price;
        tap("onBtnDouble");
        pushScreen(offer.screen, offer.record);
        tap("OnBtnBack");
        // `std::exchange` empties the list as it is read, so the next round can again expect no
        // answers at first.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(true, false));
        EXPECT_THAT(screens(), IsEmpty());
    }
    // The mini milestone comes last at 151, so this also shows that it sends no "DU" event: the
    // latest is still the half-price one.
    EXPECT_EQ(events("DU").back().params["val"], Json("75"));
}

TEST_F(MilestoneScreens, TheDoubleUpVideoEarnsDiamondsAndLeavesTheOfferOpen) {
    const int amount = app().getReward(RewardTypes::VIDEOAD)->hints;
    const int after = profile().stars + amount;
    pushScreen(ScreenType::DoubleUpScreen, DoubleUpScreenData{11, true, {.duCost = 999}, noteAnswer()});
    wait(2);
    EXPECT_TRUE(shows("+" + std::to_string(amount)));
    tap("onBtnVideoAdClick");
    waitUntil([] { return isOpen(ScreenType::InfoDialog); });
    wait(1);
    // Closes the info dialog alone; the offer under it must survive, as the last expectation
    // verifies.
    back();
    wait(1);
    EXPECT_EQ(profile().stars, after);
    EXPECT_EQ(std::ranges::count(inspect::texts(), std::to_string(after)), 2) << "the dialog's counter and the game's";
    EXPECT_THAT(screens(), ElementsAre("DoubleUpScreen"));
}

TEST_F(MilestoneScreens, TheSpawnWindowDialogReportsOnceFromEitherPage) {
    const NewBlockUnlockScreenData record{.eliminatedBlockExp = 595, .addedBockExp = 608, .onPop = noteClosing()};
    pushScreen(ScreenType::NewBlockUnlockScreen, record);
    back();
    EXPECT_EQ(closings, 1);

    pushScreen(ScreenType::NewBlockUnlockScreen, record);
    // Turns to the second page, which must not count as closing; the report comes when that page
    // is left.
    tap("OnBtnOk1Click");
    EXPECT_EQ(closings, 1);
    tap("OnBtnBack");
    EXPECT_EQ(closings, 2);
    EXPECT_THAT(screens(), IsEmpty());
}

TEST_F(MilestoneScreens, TheNextGoalVideoMultipliesByTheFixedFactor) {
    pushScreen(ScreenType::NextGoalScreen, NextGoalScreenData{607, -1, {.reward = 40}, noteAnswer()});
    wait(1);
    EXPECT_TRUE(shows("Next goal ∞ block!"));
    tap("btnVideoClick");
    // The reward of 40 times the fixed factor 3. No needle is involved, so the video can be tapped
    // at any moment.
    waitUntil([] { return shows("+120"); });
    tap("showCoinAnim");
    EXPECT_EQ(countsDuring(ScreenType::NextGoalScreen).back(), std::to_string(profile().stars + 120));
    EXPECT_THAT(answers, ElementsAre(true));
}

} // namespace
} // namespace zentiq
