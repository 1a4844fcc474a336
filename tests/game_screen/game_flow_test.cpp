/*
 * Plays whole games through the user interface and checks how they pause, end, restart and survive
 * a crash. The shared fixture starts a game, saves it and keeps a handle to the scene, so a test
 * can tell whether the scene was reloaded and whether the save is still there. The pause, game
 * over and start block fixtures add a way to open their screen and record what it hands back when
 * it closes. The crash tests at the end replay the folder as it stood at each commit and compare
 * what a restart finds with the states before and after the action.
 */
#include "app/app_manager.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/scene_names.h"
#include "app/screens/screen.h"
#include "app/screens/screens_manager.h"
#include "app/storage/database_manager.h"
#include "app/ui/abbreviation.h"
#include "app/ui_globals.h"
#include "core/board_view.h"
#include "core/game_core.h"
#include "core/saved_game.h"
#include "drive/board_probe.h"
#include "engine/scene/stage.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "game_screen/blocks/crown.h"
#include "game_screen/game_over/game_over_screen_data.h"
#include "game_screen/pause/pause_screen_data.h"
#include "game_screen/start_block/block_selection_screen_data.h"
#include "rewards/quests/daily_quest_manager.h"
#include "support/crash_at_commit.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class GameFlow : public PlayTest {
protected:
    GameFlow() { startSavedGame(); }

    // Saves at once, so a later check that the save is gone means something. Also serves after a
    // reinstall, when the scene handle and the pop count have to start afresh.
    void startSavedGame() {
        startInGame();
        gameCore().saveGame(false);
        scene = stage().scene();
        pops = 0;
    }
    Callback<> countPop() {
        return {&owner, [this] { ++pops; }};
    }
    // Counts the entries of this name that went to the attribution service and leaves out those of
    // other services.
    size_t reported(std::string_view name) const {
        return std::ranges::count(events(name), "attribution", &platform::Journal::Entry::service);
    }
    // Looks at the profile in memory, not at the database. Checks of what outlives a restart read
    // the database through stored or storedEnd instead.
    static bool isSaved() { return !profile().savedGame.empty(); }

    /// Null once the scene has been loaded again.
    Handle<Node> scene;
    int pops = 0;
};

class Pause : public GameFlow {
protected:
    void open() { pushScreen(ScreenType::PauseScreen, PauseScreenData{.onPop = countPop()}); }
};

TEST_F(Pause, SwitchesAreStored) {
    open();
    for (const auto& [button, key] : {std::pair{"onBtnSoundClick", PrefKeys::sounds},
                                      {"onBtnMusicClick", PrefKeys::music},
                                      {"onBtnVibrationClick", PrefKeys::vibrate}}) {
        // The switches hold 0 or 1, so 1 - before is the flipped value. A key that was not stored
        // would read -1 and make the check expect 2, which fails.
        const int before = prefs().getInt(key, -1);
        tap(button);
        EXPECT_EQ(prefs().getInt(key, -1), 1 - before) << key;
    }
    tap("OnBtnBack");
    EXPECT_EQ(pops, 1);
    EXPECT_THAT(screens(), IsEmpty());
}

TEST_F(Pause, RestartAsksFirstAndTheOldBoardStaysGone) {
    open();
    tap("onBtnRestartClick");
    // The second button declines, and so does the back key further down. After both, the scene and
    // the save must still be there.
    tap("onBtn2Click");
    tap("onBtnRestartClick");
    back();
    EXPECT_TRUE(scene && isSaved());

    tap("onBtnRestartClick");
    wait(1);
    // A save between the answer and the reload, as when an ad takes the screen.
    const auto buttons = inspect::buttons();
    // Calls the handler directly, so no time passes between the answer and the save below it. The
    // reload comes a moment later, and until then that save must not bring the old board back.
    std::ranges::find(buttons, "onBtn1Click", &inspect::NamedButton::name)->button->onClick();
    gameCore().saveGame(false);
    EXPECT_FALSE(isSaved());
    wait(0.1);
    EXPECT_FALSE(scene);
    EXPECT_EQ(reported("Game_Reset"), 1u);
}

TEST_F(Pause, LeavingTheThemePickerReturnsToTheGame) {
    open();
    tap("onBtnThemesClick");
    wait(1.5);
    EXPECT_TRUE(isOpen(ScreenType::ThemeSelector));
    // A single back leaves the picker and the pause screen together, and the pause screen still
    // reports its one pop.
    back();
    EXPECT_THAT(screens(), IsEmpty());
    EXPECT_EQ(pops, 1);
}

TEST_F(Pause, ShareRestsForTwoSeconds) {
    open();
    tap("onBtnShareClick");
    wait(0.5);
    // This back must not close the pause screen. With the wait below, 2.1 s have passed since the
    // tap, just over the two seconds of rest.
    back();
    EXPECT_TRUE(isOpen(ScreenType::PauseScreen));
    EXPECT_FALSE(canTap("onBtnShareClick"));
    wait(1.6);
    EXPECT_TRUE(canTap("onBtnShareClick"));
    EXPECT_EQ(reported("af_share"), 1u);
}

TEST_F(Pause, TheCrownedBlockHoldsItsStarsStillUnderItSoThatTheGameCanSleep) {
    // Matches the highest block set on the next line, so exactly one of the three blocks gets
    // running stars.
    profile().exp = 10;
    setBoard({10, 2, 3});
    const auto blocks = gameCore().boardView().blocksInUse();
    for (Block* block : blocks)
        block->setupStarsOnMergeComp();
    ASSERT_EQ(std::ranges::count_if(blocks, &Block::isStarAnimRunning), 1);
    Node* star = nullptr;
    (*std::ranges::find_if(blocks, &Block::isStarAnimRunning))->visit([&](Node& node) {
        // Takes the first crown found in the block and uses its last child as the star to watch.
        if (!star && dynamic_cast<Crown*>(&node))
            star = node.children().back().get();
    });
    ASSERT_TRUE(star);
    // Compares the star's scale across 0.1 s, so each call also moves the game on by that much.
    const auto twinkles = [&] {
        const float before = star->scale().x;
        wait(0.1);
        return star->scale().x != before;
    };
    EXPECT_TRUE(twinkles());

    open();
    // Lets the opening of the screen finish first, as its own movement would keep the stage from
    // being idle.
    wait(1.2);
    EXPECT_FALSE(twinkles());
    EXPECT_GT(stage().idleTime(), frames(1)) << "nothing moves under the screen";
    back();
    EXPECT_TRUE(twinkles());
}

TEST_F(Pause, AnIPadHasNoVibrationAndNoShare) {
    reinstall(Json::object({{"deviceModel", "iPad13,4"}}));
    startInGame();
    open();
    wait(1);
    // Shows that the screen is open and its buttons can be tapped. Without this, the missing
    // buttons below would prove nothing.
    EXPECT_TRUE(canTap("onBtnSoundClick"));
    for (const char* absent : {"onBtnVibrationClick", "onBtnShareClick", "onBtnProfileClick"})
        EXPECT_FALSE(canTap(absent)) << absent;
}

class GameOver : public GameFlow {
protected:
    void open(bool withOffer) {
        globals().doContinueGameOnRV = withOffer;
        pushScreen(ScreenType::GameOverScreen, GameOverScreenData{.score = 48216, .onPop = countPop()});
    }

    /// The figure under the panel's title.
    static std::string shownCount() {
        // Relies on the figure being the text right after the title. Gives an empty string when
        // the panel is not shown, so a comparison with a figure then fails cleanly.
        const auto texts = inspect::texts();
        const auto title = std::ranges::find(texts, "CONTINUE?");
        return title != texts.end() && title + 1 != texts.end() ? title[1] : "";
    }
};

TEST_F(GameOver, EveryWayPastTheOfferEndsTheGameOnce) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"no offer", [this] { open(false); }},
        {"countdown", [this] { open(true); }},
        {"closed",
         [this] {
             open(true);
             tap("btnCountDownCloseClick");
             // One answer switches off both buttons, so the offer cannot be answered a second
             // time.
             EXPECT_FALSE(canTap("btnCountDownCloseClick") || canTap("btnVideoClick"));
         }},
        {"video abandoned",
         [this] {
             open(true);
             tap("btnVideoClick");
             tap("onBtnCloseAd");
         }},
    };
    for (const auto& [name, takeWay] : ways) {
        SCOPED_TRACE(name);
        // Each way ends its game and loses the save, so the next needs a new install and a new
        // saved game.
        reinstall();
        startSavedGame();
        takeWay();
        // Longer than the whole countdown, so the same wait serves the way that does nothing and
        // those that answer at once.
        wait(8);
        EXPECT_EQ(reported("Game_Over"), 1u);
        EXPECT_FALSE(isSaved());
        EXPECT_TRUE(shows("48,216"));
        // The pop callback belongs to a continued game. A game that ends must not call it, while a
        // watched video calls it once.
        EXPECT_EQ(pops, 0);
        tap("onBtnPlay");
        EXPECT_FALSE(scene);
    }
}

TEST_F(GameOver, TheRingStepsWithTheTicksAndEmptiesAsTheCountShowsNought) {
    open(true);
    const Image* ring = nullptr;
    // Finds the ring by the end of its sprite name. If several images matched, the last one
    // visited would be used.
    stage().canvas().visit([&](const Node& node) {
        if (const auto* image = dynamic_cast<const Image*>(&node); image && image->sprite().name.ends_with("ring"))
            ring = image;
    });
    ASSERT_TRUE(ring);

    // Moments in the middle of a tick: after that many ticks, how full, and which figure.
    const std::tuple<double, float, const char*> moments[]{{1.05, 0.8f, "5"}, {1.15, 0.78f, "4"}, {2.55, 0.5f, "3"},
                                                           {2.59, 0.5f, "3"}, {5.05, 0.0f, "1"},  {5.15, 0.0f, "0"}};
    // The ring loses 0.02 with each tick of 0.1 s. Ten ticks leave 0.8 and still show 5; the
    // eleventh leaves 0.78 and shows 4. After fifty ticks the ring is empty but the figure is 1,
    // and the nought comes one tick later. 2.55 and 2.59 lie in the same tick, so they must read
    // the same.
    double now = 0;
    for (const auto& [at, fill, figure] : moments) {
        // The moments are counted from the opening of the screen, so only the difference is
        // waited. They have to stay in rising order.
        wait(at - now);
        now = at;
        SCOPED_TRACE(at);
        EXPECT_NEAR(ring->filled(), fill, 1e-5f);
        EXPECT_EQ(shownCount(), figure);
    }
    // The panel waits a little after the nought.
    EXPECT_EQ(ring->filled(), 0);
    EXPECT_TRUE(canTap("btnVideoClick"));
    wait(0.4);
    EXPECT_FALSE(canTap("btnVideoClick"));
}

TEST_F(GameOver, CountsDownFromFiveAndBackKeepsTheGame) {
    open(true);
    std::string counted;
    waitUntil(
        [&] {
            const auto texts = inspect::texts();
            const auto title = std::ranges::find(texts, "CONTINUE?");
            // Adds a figure when it differs from the last one added, so a figure seen on many
            // frames is counted once and a skipped one would be missing.
            if (title != texts.end() && !counted.ends_with(title[1]))
                counted += title[1];
            return counted.ends_with("0");
        },
        5.3);
    EXPECT_EQ(counted, "543210");
    // Pressed while the panel still shows the nought, before the game counts as over. The scene is
    // left, but the save stays and no end is reported.
    back();
    wait(1);
    EXPECT_TRUE(!scene && isSaved());
    EXPECT_EQ(reported("Game_Over"), 0u);
}

TEST_F(GameOver, AWatchedVideoContinuesOnlyOnce) {
    open(true);
    tap("btnVideoClick");
    wait(10);
    EXPECT_EQ(pops, 1);
    EXPECT_TRUE(scene && isSaved());
    EXPECT_THAT(screens(), IsEmpty());

    // One continue has been used by now, so asking for the offer again ends the game at once and
    // the save is gone without any wait.
    open(true);
    EXPECT_FALSE(isSaved());
    EXPECT_EQ(prefs().getInt(UIGlobals::noOfLivesKey, 0), 1);
}

TEST_F(GameOver, AHeldFingerShowsTheBoard) {
    open(false);
    wait(2);
    // The title is hidden for as long as the finger is down and comes back when it is lifted.
    driver().pointerDown({0, 200});
    EXPECT_FALSE(shows("GAME OVER"));
    driver().pointerUp();
    EXPECT_TRUE(shows("GAME OVER"));
}

TEST_F(GameOver, LeadsFromABlockedBoardToANewGameWithAChosenBlock) {
    blockSavedBoard();
    // Set before the scene is loaded, so the game comes up with this score.
    profile().score = profile().maxScore = AbbreviationUtility::ScoreBigIntToString(5000);
    stage().loadScene(SceneNames::game);

    waitUntil([] { return isOpen(ScreenType::PowerUpDestroyDialog); });
    wait(1);
    // Backing out of the power-up dialog leads to a question, and its first button ends the game.
    back();
    tap("onBtn1Click");
    wait(2);
    EXPECT_TRUE(shows("GAME OVER") && shows("5,000"));
    tap("onBtnPlay");
    // The number after the sign counts from 0, so this is the second block, exponent 10. The play
    // button before it belongs to the game over screen, the one after it to the block selection.
    tap("onBlockClick#1");
    tap("onBtnPlay");
    wait(2);
    EXPECT_THAT(screens(), IsEmpty());
    EXPECT_EQ(gameCore().blockMatrix().expAt({0, 2}), 10);
    EXPECT_EQ(profile().stars, 200);
    EXPECT_EQ(AbbreviationUtility::parseScore(profile().score), 0);
}

TEST_F(GameOver, WaitsForThePopUpThatTheSceneOpenedWith) {
    blockSavedBoard();
    // With an hour gone by, the scene opens with a popup of its own. The dialog for the blocked
    // board has to wait until that is closed.
    skip(TimeSpan::fromHours(1).totalSeconds());
    stage().loadScene(SceneNames::game);
    wait(3);
    EXPECT_THAT(screens(), ElementsAre("AdsPopup")) << "the offer would lie over the popup";

    back();
    waitUntil([] { return isOpen(ScreenType::PowerUpDestroyDialog); });
    EXPECT_THAT(screens(), ElementsAre("PowerUpDestroyDialog"));
}

class StartBlock : public GameFlow {
protected:
    // The two lists go together by position: block 3 has exponent 12 and costs 300. They must have
    // the same length.
    void open(int diamonds, std::vector<int> exps = {1, 10, 11, 12}, std::vector<int> costs = {0, 100, 200, 300}) {
        profile().stars = diamonds;
        pushScreen(ScreenType::BlockSelectionScreen,
                   BlockSelectionScreenData{.onPop = {&owner, [this](int exp) { chosen.push_back(exp); }},
                                            .blocksExp = std::move(exps),
                                            .blocksCost = std::move(costs)});
    }

    std::vector<int> chosen;
};

TEST_F(StartBlock, PlayChargesThePriceAndBackIsFree) {
    open(300);
    tap("onBlockClick#3");
    back();
    back();
    EXPECT_EQ(profile().stars, 300);

    open(300);
    tap("onBlockClick#3");
    tap("onBtnPlay");
    EXPECT_EQ(profile().stars, 0);
    // Backing out still hands over a block, the free one with exponent 1. The second round adds 12
    // and takes all 300 diamonds.
    EXPECT_THAT(chosen, ElementsAre(1, 12));
}

TEST_F(StartBlock, ALongRowGetsWiderEnds) {
    // Four blocks take 868, or 217 each. Ten at that rate would take 2170, but the long row is 50
    // wider.
    for (const auto& [count, width] : {std::pair{4, 868.0f}, {10, 2220.0f}}) {
        // The round brackets matter: they make count equal entries, where braces would make a list
        // of two numbers.
        open(0, std::vector(count, 1), std::vector(count, 0));
        wait(1);
        float shown = 0;
        ScreensManager::instance().find(ScreenType::BlockSelectionScreen)->visit([&](Node& node) {
            if (auto* row = dynamic_cast<ScrollView*>(&node))
                shown = row->content().size().x;
        });
        EXPECT_EQ(shown, width) << count;
        back();
    }
}

TEST_F(StartBlock, TooFewDiamondsLeadToTheShopAndAVideoMakesUpForThem) {
    // Block 2 costs 200, so 150 is too little and the shop opens over the selection with nothing
    // chosen. The video adds 100, and paying from 250 leaves 50.
    open(150);
    tap("onBlockClick#2");
    tap("onBtnPlay");
    EXPECT_THAT(screens(), ElementsAre("BlockSelectionScreen", "ShopManager"));
    back();
    EXPECT_THAT(chosen, IsEmpty());

    tap("onBtnVideoAdClick");
    waitUntil([] { return isOpen(ScreenType::InfoDialog); });
    back();
    EXPECT_THAT(inspect::texts(), Contains("250"));
    tap("onBtnPlay");
    EXPECT_THAT(chosen, ElementsAre(11));
    EXPECT_EQ(profile().stars, 50);
}

/// The diamonds, the board and the milestone rows of these exponents, as stored.
struct Stored {
    int stars;
    std::vector<int> board;
    std::vector<std::pair<int, int>> offers;
};

// Reads the database, not the profile in memory, and so shows what a restart would find. The board
// stays empty when no game is saved.
Stored stored(std::initializer_list<int> milestones) {
    const auto player = database().GetUserProfile().value();
    Stored found{player.stars, {}, {}};
    if (!player.savedGame.empty())
        found.board = SavedGame::fromJson(player.savedGame).blocksList.value_or(found.board);
    for (const int exp : milestones)
        found.offers.emplace_back(exp, database().GetMileStoneDefById(exp)->offers);
    return found;
}

/// The merges counted towards today's quest, as loaded.
int questMerges() {
    for (const DailyQuestData& quest : DailyQuestManager::instance().getToadayQuest())
        if (quest.type == DailyQuestTypes::Merge)
            return quest.progress;
    // Tells a day without a merge quest from a quest that has no merges yet.
    return -1;
}

/// What a game's end changes, as stored: whether a board is saved, the offers made of one milestone, the play time,
/// the continues and the merges of the quest.
using GameEnd = std::tuple<bool, int, int, int, int>;

// A missing count of continues reads as 1, so the expected end holds whether the key was removed
// or set to 1.
GameEnd storedEnd() {
    return {!database().GetUserProfile()->savedGame.empty(), database().GetMileStoneDefById(9)->offers,
            app().getPlayTime(), prefs().getInt(UIGlobals::noOfLivesKey, 1), questMerges()};
}

TEST_F(GameFlow, ACrashAtAnyCommitOfAGamesEndShowsTheGameOrItsEnd) {
    // Each entry goes up to the question that ends the game but leaves it unanswered, because the
    // answer is the part to be cut short by crashes.
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"game over",
         [this] {
             blockSavedBoard();
             stage().loadScene(SceneNames::game);
             waitUntil([] { return isOpen(ScreenType::PowerUpDestroyDialog); });
             wait(1);
             back();
         }},
        {"reset in the settings",
         [this] {
             tap("onBtnSettingsClick");
             wait(1);
             tapLabelled("Reset Game");
         }},
    };
    constexpr int unsavedMerges = 3;
    for (const auto& [end, ask] : ends) {
        SCOPED_TRACE(end);
        auto milestone = database().GetMileStoneDefById(9).value();
        // Starts from values that a finished game clears, so that the clearing can be seen.
        milestone.offers = milestone.availed = 1;
        database().SaveMileStone(milestone);
        // No continue is offered.
        prefs().setInt(UIGlobals::noOfLivesKey, UIGlobals::maxLife);
        app().clearePlayTime();
        app().savePlayTime(50);
        ask();
        const GameEnd before = storedEnd();
        // Makes sure that the stored state differs from the expected end in the save, the offers,
        // the play time and the continues, and that today has a merge quest. Otherwise a crash
        // test could pass without telling the two states apart.
        ASSERT_THAT(before, testing::FieldsAre(true, 1, testing::Ge(50), UIGlobals::maxLife, testing::Ge(0)));
        // Merges of the game that the saved board does not hold yet: they count, whatever becomes of the board.
        DailyQuestManager::instance().updateDailyQuestData(DailyQuestTypes::Merge, unsavedMerges);
        // The merge count goes up by the three unsaved merges instead of being cleared. The state
        // before was read ahead of them, so a crash that leaves the old game shows the old count
        // as well.
        const GameEnd after{false, 0, 0, 1, std::get<4>(before) + unsavedMerges};

        const auto leftBehind = foldersLeftByCrashes(folder.path(), [this] {
            tap("onBtn1Click");
            wait(1);
        });
        // The last folder holds the finished action and must show the end exactly. An earlier one
        // may show the old state or the new one as a whole, but no mix, such as a cleared save
        // with the play time still there.
        for (size_t crash = 0; crash < leftBehind.size(); ++crash) {
            crashAndRestart([&] { putBack(leftBehind[crash], folder.path()); });
            if (crash + 1 == leftBehind.size())
                EXPECT_EQ(storedEnd(), after) << "once answered";
            else
                EXPECT_THAT(storedEnd(), testing::AnyOf(before, after)) << "crashed at commit " << crash + 1;
        }
        // The restart ends on the home scene. The next way needs a running game with a saved
        // board, so one is loaded and saved here.
        waitUntil([] { return stage().sceneName() == SceneNames::home; });
        stage().loadScene(SceneNames::game);
        wait(2);
        gameCore().saveGame(false);
    }
}

TEST_F(GameFlow, ACrashAtAnyCommitOfACascadeKeepsWhatItEarnedWithTheBoardItLeft) {
    struct Way {
        const char* name;
        std::function<void()> ready;
        /// The break is an action of its own: the cascade may land before it pays.
        bool paysApart;
    };
    const Way ways[] = {
        {"diamonds for the cascade", [] {}, false},
        {"an ad break",
         [this] {
             // Lets enough time go by for an ad break to come with the cascade.
             skip(5 * 60);
             wait(2.1);
         },
         true},
    };
    // Dropped on the left column, the 1 merges down it and across the rows.
    const std::vector<int> board{4, 10, 4, 10, 4, 3, 11, 3, 11, 3, 2, 10, 2, 10, 2, 1, 11, 1, 11, 1};
    for (const auto& [way, ready, paysApart] : ways) {
        SCOPED_TRACE(way);
        profile().stars = 300;
        setBoard(board);
        // Puts the board on disk before the starting state is read, since every comparison below
        // is with stored values.
        gameCore().saveGame(false);
        ready();
        const auto game = [] { return std::tuple{stored({}).stars, stored({}).board, questMerges()}; };
        const auto before = game();

        const auto leftBehind = foldersLeftByCrashes(folder.path(), [this] {
            // The board is listed in rows of five, so row 3, column 2 is entry 17, a 1. It is let
            // go above the left column, which holds 1, 2, 3 and 4 from the top, and so each merge
            // makes the value that lies below it.
            driver().pointerDown(cellOnCanvas(3, 2));
            driver().pointerMove(cellOnCanvas(4, 0));
            driver().pointerUp();
            wait(4);
            // The break shows up in one of the two ways only, and its ad has to be closed before
            // the payment can follow.
            if (isOpen(ScreenType::AdBreakScreen))
                tap("onBtnCloseAd");
            wait(2);
        });

        // The finished state is restored first, because the crash checks below need it as one of
        // their allowed results.
        crashAndRestart([&] { putBack(leftBehind.back(), folder.path()); });
        const auto after = game();
        EXPECT_GT(std::get<0>(after), 300) << "once played";
        EXPECT_NE(std::get<1>(after), std::get<1>(before)) << "once played";
        EXPECT_GT(std::get<2>(after), std::get<2>(before)) << "once played";
        // For the ad break this is a third allowed state: new board and merges, old diamonds. For
        // the other way it equals the finished state, so there a board stored without its diamonds
        // fails.
        const auto unpaid = std::tuple{std::get<0>(paysApart ? before : after), std::get<1>(after), std::get<2>(after)};
        // Leaves out the last folder, which was already checked as the finished state.
        for (size_t crash = 0; crash + 1 < leftBehind.size(); ++crash) {
            crashAndRestart([&] { putBack(leftBehind[crash], folder.path()); });
            EXPECT_THAT(game(), testing::AnyOf(before, unpaid, after)) << "crashed at commit " << crash + 1;
        }
        waitUntil([] { return stage().sceneName() == SceneNames::home; });
        stage().loadScene(SceneNames::game);
        wait(2);
    }
}

TEST_F(GameFlow, AHeadStartIsStoredWithTheBoardDealtAroundItsBlock) {
    // With no saved game, loading the scene deals a new board, and the block selection comes
    // first.
    app().deleteSavedGame();
    profile().maxScore = AbbreviationUtility::ScoreBigIntToString(5000);
    profile().stars = 300;
    stage().loadScene(SceneNames::game);
    waitUntil([] { return isOpen(ScreenType::BlockSelectionScreen); });
    tap("onBlockClick#1");
    tap("onBtnPlay");
    // Crashes right after the purchase with no wait and no save call, so price, board and offer
    // must already be stored. The block costs 100, which leaves 200 of the 300 diamonds.
    crashAndRestart();

    const Stored bought = stored({10});
    EXPECT_EQ(bought.stars, 200);
    EXPECT_THAT(bought.board, Contains(10));
    EXPECT_THAT(bought.offers, ElementsAre(std::pair{10, 1}));
}

TEST_F(GameFlow, ADoubleUpIsStoredWithTheDoubledBlock) {
    // Congratulated already, so that making it again as the highest block offers the double-up.
    auto milestone = database().GetMileStoneDefById(10).value();
    milestone.offers = 1;
    database().SaveMileStone(milestone);
    profile().stars = 300;
    setBoard({9, 9, 1, 2, 3, 4, 5, 6, 7, 8});
    // Drags the right 9 of the bottom row part of the way onto the left one. They merge into a 10,
    // the highest block on the board.
    driver().pointerDown(cellOnCanvas(0, 1));
    driver().pointerMove(cellOnCanvas(0, 0.4f));
    driver().pointerUp();
    waitUntil([] { return isOpen(ScreenType::DoubleUpScreen); });
    tap("onBtnDouble");
    crashAndRestart();

    const Stored bought = stored({10, 11});
    EXPECT_EQ(bought.stars, 300 - milestone.duCost);
    EXPECT_THAT(bought.board, Contains(11));
    // The 10 had one offer before and gets its second from the double-up. The 11 that it turns
    // into is counted for the first time.
    EXPECT_THAT(bought.offers, ElementsAre(std::pair{10, 2}, std::pair{11, 1}));
}

} // namespace
} // namespace zentiq
