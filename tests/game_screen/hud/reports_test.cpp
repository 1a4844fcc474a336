/*
 * Sends the HUD the reports that the board would send, such as merges, score gains, milestones and
 * the end of the game, and checks what becomes of them on screen, in the profile and in the log.
 * What is stored and what is shown are checked apart, as score and dialogs reach the screen later
 * than the profile. Many cases turn on elapsed time, so the clock is moved with skip or setNow,
 * while wait lets frames run. Several also swap the scene, which a Handle to the old HUD reveals
 * by turning empty.
 */
#include "app/app_manager.h"
#include "app/event_bus.h"
#include "app/screens/screen.h"
#include "app/screens/screens_manager.h"
#include "app/storage/database_manager.h"
#include "game_screen/effects/good_job_anim.h"
#include "game_screen/hud/hud_test.h"

namespace zentiq {
namespace {

using AbbreviationUtility::parseScore;
using AbbreviationUtility::ScoreBigIntToString;
using testing::ElementsAre;
using testing::IsEmpty;

using HudReports = HudTest;

TEST_F(HudReports, ScoreIsStoredAtOnceAndCountedUpOnScreen) {
    startInGame();
    const Label& score = *view().topBar->scoreText;
    // A gain of 4 is too small to be counted up and appears at once.
    hud().updateUserProgress(4);
    EXPECT_EQ(score.text(), "4");

    hud().updateUserProgress(12);
    EXPECT_EQ(parseScore(profile().score), 16);
    EXPECT_EQ(view().topBar->crownText->text(), "16");
    std::vector<std::string> shown{score.text()};
    // Forty frames with only the changes noted, so the list holds each figure once however long it
    // stood.
    for (int frame = 0; frame < 40; ++frame) {
        wait(frames(1));
        if (score.text() != shown.back())
            shown.push_back(score.text());
    }
    // From 4 to 16 the label climbs by 2 four times, and the last step of 4 makes up what is left,
    // so it ends on the true total.
    EXPECT_THAT(shown, ElementsAre("6", "8", "10", "12", "16"));

    hud().updateUserProgress(1000);
    wait(0.1);
    hud().updateUserProgress(2048);
    wait(1);
    // The second report comes while the first is still being counted: 16 + 1000 + 2048 = 3064.
    EXPECT_EQ(score.text(), "3,064") << "a report in mid-count loses nothing";
}

TEST_F(HudReports, ScoreCountsUpEveryFourFrames) {
    startInGame();
    const Label& score = *view().topBar->scoreText;
    ASSERT_EQ(score.text(), "0");
    hud().updateUserProgress(16);
    // Frame 0 is the text right after the report, before any time has passed; the first step of 3
    // is already there.
    std::vector<std::pair<int, std::string>> steps{{0, score.text()}};
    for (int frame = 1; frame <= 30; ++frame) {
        wait(frames(1));
        if (score.text() != steps.back().second)
            steps.emplace_back(frame, score.text());
    }
    EXPECT_THAT(steps, ElementsAre(std::pair(0, "3"), std::pair(4, "6"), std::pair(8, "9"), std::pair(12, "12"),
                                   std::pair(16, "16")));
}

TEST_F(HudReports, ScoreGainsDigitsWhileItSeemsToStandStill) {
    startInGame();
    profile().score = profile().maxScore = ScoreBigIntToString(mpz_class("123456789000000"));
    // Gains of 4 are invisible in a score this large, so every second report adds a digit instead,
    // from 6 up to 9, where it stays.
    for (const int digits : {6, 7, 7, 8, 8, 9, 9, 9}) {
        hud().updateUserProgress(4);
        EXPECT_EQ(uiGlobals().noOfDigitDisplayUserScore, digits);
        EXPECT_EQ(view().topBar->crownText->text(), view().topBar->scoreText->text())
            << "the same score, told alike at " << digits;
    }
}

TEST_F(HudReports, CascadesEarnPraiseAndDiamondsByTheirLength) {
    startInGame();
    // The combo shows from 2 merges, the praise from 3, and diamonds from 4. These rise to 2 at
    // six merges and 3 at seven, and 20 merges earn no more than 7.
    const struct {
        int merges;
        bool combo;
        bool word;
        int diamonds;
    } cases[]{{1, false, false, 0}, {2, true, false, 0}, {3, true, true, 0}, {4, true, true, 1},
              {5, true, true, 1},   {6, true, true, 2},  {7, true, true, 3}, {20, true, true, 3}};
    for (const int style : {0, 1, 2}) {
        uiGlobals().mergeTextAnimType = style;
        for (const auto& [merges, combo, word, diamonds] : cases) {
            SCOPED_TRACE(fmt::format("style {}, {} merges", style, merges));
            // Texts are counted against the scene at rest, so the test need not know which words
            // the praise uses.
            const auto atRest = inspect::texts().size();
            const int before = profile().stars;
            reportMerges(merges);
            wait(0.2);
            EXPECT_EQ(shows(fmt::format("组合x{}", merges)), combo);
            wait(1.1);
            // At 1.3 s the combo is gone and only the praise may remain; word counts as 1 or 0 in
            // the sum.
            EXPECT_EQ(inspect::texts().size(), atRest + word);
            wait(4.5);
            EXPECT_EQ(inspect::texts().size(), atRest);
            // Read from the database as well as from the label, so a bonus that was only shown
            // would fail.
            EXPECT_EQ(database().GetUserProfile()->stars, before + diamonds);
            EXPECT_EQ(hud().coinText->text(), std::to_string(before + diamonds));
        }
    }

    const int before = profile().stars;
    reportMerges(7);
    wait(2);
    reportMerges(7);
    // The second cascade comes 2 s after the first, while its bonus is still under way, and adds
    // nothing: 3 and not 6.
    EXPECT_EQ(profile().stars, before + 3) << "one bonus at a time";
}

TEST_F(HudReports, PraiseOfAnUnknownOrSwitchedOffStyleShowsNothing) {
    startInGame();
    // Style 1 is one that works in the test above, here switched off; 3 lies outside the styles 0
    // to 2.
    for (const auto& [style, enabled] : {std::pair{1, false}, {3, true}}) {
        SCOPED_TRACE(style);
        uiGlobals().mergeTextAnimType = style;
        const auto atRest = inspect::texts().size();
        view().goodJobAnim->playTextAnim({}, 8, enabled, Rect::around({}, {140, 140}));
        wait(0.2);
        EXPECT_FALSE(shows("组合x8"));
        wait(1.1);
        EXPECT_EQ(inspect::texts().size(), atRest);
    }
}

TEST_F(HudReports, ACascadeLengthNearAnEdgeMovesInwards) {
    startInGame();
    GoodJobAnim& praise = *view().goodJobAnim;
    const float halfDisplay = static_cast<float>(stage().displaySize().x) / 2;
    // On a display 1080 wide the half is 540: a block at 270 keeps its text in place, one at 290
    // has it moved in to 200, and one at -290 to -200.
    for (const auto& [blockX, shown] : {std::pair{0.0f, 0.0f},
                                        {halfDisplay - 270, halfDisplay - 270},
                                        {halfDisplay - 250, halfDisplay - 340},
                                        {250 - halfDisplay, 340 - halfDisplay}}) {
        SCOPED_TRACE(blockX);
        praise.playTextAnim({}, 2, true, Rect::around(praise.toWorld({blockX, 0}), {140, 140}));
        wait(frames(1));
        const Label* combo = nullptr;
        // The text is found by walking the whole effect, and its world position is turned back
        // into the effect's own coordinates for the comparison.
        praise.visit([&](Node& node) {
            if (const auto* label = dynamic_cast<const Label*>(&node); label && label->text() == "组合x2")
                combo = label;
        });
        ASSERT_TRUE(combo);
        EXPECT_NEAR(praise.toLocal(combo->worldPosition()).x, shown, 0.5f);
    }
}

TEST_F(HudReports, EveryFiftyFirstMergeReportSavesTheGame) {
    startInGame();
    std::vector<int> saves;
    for (int report = 1; report <= 205; ++report) {
        // Cleared before every report, so a game found afterwards was saved by this report and its
        // number can be noted.
        profile().savedGame.clear();
        reportMerges(1);
        if (!profile().savedGame.empty())
            saves.push_back(report);
    }
    EXPECT_THAT(saves, ElementsAre(51, 102, 153, 201, 204));
}

TEST_F(HudReports, EachMilestoneDialogSettlesItsOwnRewardOnce) {
    startInGame();
    const int before = profile().stars;
    // Summed up front, because a definition is no longer returned once its offers are used up.
    const int rewards = app().getMileStoneDef(11)->reward + app().getMileStoneDef(12)->reward;
    // 11 is reported twice, yet only one dialog and one reward may come of it: the total below
    // counts 11 and 12 once each.
    for (const int exp : {11, 11, 12}) {
        reportMilestone(exp);
        wait(0.3);
    }
    EXPECT_THAT(screens(), IsEmpty());

    for (const int exp : {11, 12}) {
        waitUntil([] { return isOpen(ScreenType::NewMileStoneAchievedScreen); });
        wait(3);
        // Opening the dialog does not use up an offer; the count goes from 0 to 1 only after it is
        // closed.
        EXPECT_EQ(app().getMileStoneDef(exp)->offers, 0);
        back();
        waitUntil([exp] { return app().getMileStoneDef(exp)->offers == 1; });
    }
    wait(5);
    EXPECT_THAT(screens(), IsEmpty());
    EXPECT_EQ(profile().stars, before + rewards);
    EXPECT_FALSE(globals().blockInterstitialAds);

    // 12 has one offer behind it, so this is its second, which opens another screen and opens it
    // at once.
    reportMilestone(12);
    EXPECT_THAT(screens(), ElementsAre("DoubleUpScreen"));
    EXPECT_TRUE(globals().blockInterstitialAds);
    closeScreens();
    EXPECT_FALSE(globals().blockInterstitialAds);
    EXPECT_FALSE(app().getMileStoneDef(12)) << "both of its offers have been made";
}

TEST_F(HudReports, AdBreakPaysItsDiamondsWhetherOrNotTheSceneReloads) {
    startInGame();
    for (const bool longStay : {false, true}) {
        SCOPED_TRACE(longStay);
        const Handle<Node> firstHud = &hud();
        const auto board = gameCore().blockMatrix().exponents();
        const int before = profile().stars;
        skip(longStay ? 14 * 60 : 5 * 60);
        wait(2.1);
        // Four merges would earn 1 diamond, but this report sets off the ad break instead: the
        // balance rises by the break's 5, not by 6.
        reportMerges(4);
        waitUntil([] { return isOpen(ScreenType::AdBreakScreen); }, 1);
        tap("onBtnCloseAd");
        wait(2);

        EXPECT_EQ(profile().stars, before + 5) << "and no bonus for the cascade";
        EXPECT_EQ(hud().coinText->text(), std::to_string(before + 5));
        // Only the stay of 14 minutes replaces the HUD, and the board must be the same on either
        // path.
        EXPECT_EQ(!firstHud, longStay);
        EXPECT_EQ(gameCore().blockMatrix().exponents(), board);
    }
}

TEST_F(HudReports, ALongStayReloadsAtTheNextAdBreakUnlessAMenuIsUp) {
    startInGame();
    // One second short of 14 minutes, then one second past it with a menu up and without. The only
    // case that reloads comes last, so the log holds no earlier reload when it is counted.
    for (const auto& [stay, menuUp, reloads] :
         {std::tuple{13 * 60 + 59, false, false}, {14 * 60 + 1, true, false}, {14 * 60 + 1, false, true}}) {
        SCOPED_TRACE(fmt::format("{} s, menu up: {}", stay, menuUp));
        reloadScene();
        closeScreens();
        const Handle<Node> firstHud = &hud();
        if (menuUp)
            tap("onBtnPauseClick");
        // Counted from the scene's own load time, so the seconds already spent in reloading and
        // closing popups do not shift the limit.
        setNow(uiGlobals().sceneLoadTime.addSeconds(stay));
        // What the ad layer says when the break's interstitial is dismissed.
        EventBusManager::publishEvent(EvtType::GoesToBGEarly);
        wait(1);
        EXPECT_EQ(!firstHud, reloads);
        EXPECT_EQ(logged("SceneReload"), reloads ? 1u : 0u);
        closeScreens();
    }
}

TEST_F(HudReports, TimeInTheBackgroundIsNotPlayTime) {
    startInGame();
    wait(5);
    driver().run("background");
    const int stored = app().getPlayTime();
    // The time is already stored on the way into the background, before any return.
    EXPECT_EQ(stored, 6);
    skip(600);
    wait(4);
    driver().run("foreground");
    wait(2);
    // Two seconds after the return the counters hold at most those two: neither the 604 seconds
    // away nor the 5 played before are in them.
    EXPECT_LE(hud().playTimeCounter, 2);
    EXPECT_LE(hud().adBreakTimeCounter, 2);
}

TEST_F(HudReports, RatePopUpTakesTheAdBreaksTurn) {
    startInGame();
    hud().onMaxBlockExpUpdate(20);
    skip(3600);
    wait(2.1);
    // An hour has passed, so this report would be due for an ad break; with the reported 20 the
    // rating screen comes in its place.
    reportMerges(5);
    wait(2);
    EXPECT_THAT(screens(), IsEmpty());
    // The screen opens between 2.0 and 2.2 s after the report, so both sides of the delay are
    // checked.
    wait(0.2);
    EXPECT_THAT(screens(), ElementsAre("RateUsScreen"));
}

// The game-over screen and the settings pass on the ad-break count, not the play time.
TEST_F(HudReports, AnEndedGameCountsTheAdBreakSecondsRoundedHalfToEven) {
    startInGame();
    setOnline(false);
    // 7.5 and 6.5 both lie halfway and go to the even neighbour, 8 and 6. Rounding halves up would
    // turn 6.5 into 7, and cutting off would turn 7.5 into 7.
    for (const auto& [counted, passed] : {std::pair{7.5, 8}, {6.5, 6}, {6.6, 7}}) {
        SCOPED_TRACE(counted);
        reloadScene();
        closeScreens();
        const auto before = globals().userSession.playTime;
        hud().adBreakTimeCounter = counted;
        hud().showGameOver();
        wait(1);
        EXPECT_EQ(globals().userSession.playTime - before, passed);
    }
}

TEST_F(HudReports, GivingUpNeedsConfirming) {
    startInGame();
    hud().OnGameOver();
    EXPECT_TRUE(hud().gameCompleted);
    const auto yes = "onBtn1Click";
    const auto no = "onBtn2Click";
    // Refusing comes first: the second pass can only begin if the dialog has come back, and
    // agreeing then leads to the game-over screen.
    for (const auto answer : {no, yes}) {
        waitUntil([] { return isOpen(ScreenType::PowerUpDestroyDialog); });
        wait(2);
        back();
        waitUntil([] { return shows("ARE YOU SURE?"); });
        wait(1);
        tap(answer);
    }
    waitUntil([] { return isOpen(ScreenType::GameOverScreen); });
}

TEST_F(HudReports, StartBlocksAreOfferedAboveABestScoreOf4096) {
    startInGame();
    const auto newGame = [this](int bestScore, int maxExp) {
        // Without a saved game the reload starts a new one, which is when start blocks can be
        // offered.
        profile().savedGame.clear();
        profile().maxScore = ScoreBigIntToString(bestScore);
        profile().maxExp = maxExp;
        reloadScene();
    };
    newGame(4096, 25);
    EXPECT_FALSE(isOpen(ScreenType::BlockSelectionScreen));

    // The dearest price depends on the highest block reached: 20 still gives 300 and 21 gives 600.
    // The best score stays at 4097, one above the limit.
    for (const auto& [maxExp, dearest] :
         {std::pair{20, "300"}, {21, "600"}, {30, "1000"}, {60, "1700"}, {100, "2600"}, {200, "5000"}}) {
        newGame(4097, maxExp);
        ASSERT_TRUE(isOpen(ScreenType::BlockSelectionScreen));
        std::string lastPrice;
        ScreensManager::instance().find(ScreenType::BlockSelectionScreen)->visit([&](Node& node) {
            if (node.name() == "onBlockClick")
                node.visit([&](Node& part) {
                    // Each label overwrites the last, so what remains is the final label of the
                    // final block, where the dearest price is expected.
                    if (const auto* label = dynamic_cast<Label*>(&part))
                        lastPrice = label->text();
                });
        });
        EXPECT_EQ(lastPrice, dearest) << maxExp;
    }
    EXPECT_FALSE(view().dock->button(PowerUpTypes::HAMMER).active());
}

TEST_F(HudReports, FirstMergesAreCountedOnlyWhileInProgress) {
    // Set before the game starts, so that the counting is already in progress when the HUD comes
    // up.
    prefs().setString(UIGlobals::startupMergesKey, "InProgress");
    startInGame();
    for (int report = 1; report <= 11; ++report) {
        reportMerges(1);
        // The fifth report logs the event, and the six after it must not log it again.
        EXPECT_EQ(logged("StartupMergesDone"), report < 5 ? 0u : 1u);
    }
    EXPECT_EQ(prefs().getString(UIGlobals::startupMergesKey), "startupMergesDone");
}

} // namespace
} // namespace zentiq
