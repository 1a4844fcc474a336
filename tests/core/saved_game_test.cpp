/*
 * Follows a board into its saved text and back: saves in the middle of a drag or merge, restarts,
 * a finished game, failing callbacks and damaged text. The save lives in the profile, so tests
 * read it there or plant their own text before opening the board. A save is taken either by
 * calling `saveGame` or as a result of a restart or a move to the background.
 */
#include "app/app_manager.h"
#include "app/globals.h"
#include "core/board_test.h"
#include "core/saved_game.h"
#include "platform/lifecycle.h"

#include <fmt/ranges.h>

namespace zentiq {
namespace {

class SavedGameTest : public BoardTest {
protected:
    static SavedGame saved() { return SavedGame::fromJson(profile().savedGame); }
    // Throws if the save has no block list. The cells are arranged by the size of the board now on
    // stage, so one has to be open.
    static Columns savedColumns() { return columnsOf(saved().blocksList.value()); }
    static void setInBackground(bool background) { platform::Lifecycle::instance().setInBackground(background); }

    // The profile is set up again before the board opens, since the board is restored from it. No
    // blocks are forced, and the wait lets restored blocks fall and merge before the test looks.
    void reopenAfterRestart() {
        restart();
        app().setupUserProfile();
        openBoard();
        settle();
    }
};

TEST_F(SavedGameTest, QuitAndRestartRestoreTheBoard) {
    deal({{2}, {2}, {8, 11, 8}}, 11, {2, 7});
    play({{0, 0}, {0, 1}});
    reopenAfterRestart();
    // The 2 dragged from column 0 merged into column 1. The emptied left column must come back as
    // empty, not closed up.
    EXPECT_EQ(columns(), (Columns{{}, {3}, {8, 11, 8}}));
    EXPECT_EQ(gameCore().spawnWindow(), (SpawnWindow{2, 7}));
    EXPECT_EQ(gameCore().maxBlockExp(), 11);
    EXPECT_TRUE(gameCore().inputsEnabled());
}

TEST_F(SavedGameTest, TextListsTheCellsFromTheBottomRowAndCountsOnlyTimeInFront) {
    setBoardSize({3, 2});
    deal({{1, 2}, {2}});
    hud.playTimeCounter = 7;
    setInBackground(true);
    skip(600);
    wait(2);
    setInBackground(false);
    wait(1);
    gameCore().saveGame(false);

    // Compared just up to the time, which varies slightly from run to run.
    EXPECT_TRUE(profile().savedGame.starts_with(
        R"({"blocksList":[1,2,2,0,0,0],"winMin":1,"winMax":6,"maxBlockExp":9,"time":)"));
    // One from the wait in `deal` and one after coming back to the front. The 600 skipped and the
    // 2 waited in the background do not count.
    EXPECT_NEAR(saved().time, 2, 0.1);
    EXPECT_EQ(prefs().getInt("totlaPlayTime"), 7);
}

TEST_F(SavedGameTest, SaveDuringADragKeepsTheHeldBlock) {
    deal({{1, 2, 3}, {}, {8, 9, 8}});
    // The 2 is pulled a little to the side but is still over its own cell, so it is saved where it
    // was.
    hold({{1, 0}, {1, 0.2f}});
    gameCore().saveGame(false);
    EXPECT_EQ(savedColumns(), (Columns{{1, 2, 3}, {}, {8, 9, 8}}));

    pointer.move({1, 1});
    gameCore().saveGame(false);
    // With the 2 held over the next column, the 3 has dropped to row 1. The held block is saved on
    // top of its old column, not where the pointer is.
    EXPECT_EQ(savedColumns(), (Columns{{1, 3, 2}, {}, {8, 9, 8}}));
}

TEST_F(SavedGameTest, SaveDuringAMergeKeepsTheNewHighestBlockAndLoadsWithoutAHole) {
    deal({{9, 2}, {9, 1, 2}});
    // No release and no `settle`: the restart comes while the 9s are merging and the 2 in column 0
    // has lost the block below it.
    hold({{0, 0}, {0, 1}});
    reopenAfterRestart();
    EXPECT_EQ(columns(), (Columns{{2}, {10, 1, 2}}));
    EXPECT_EQ(gameCore().maxBlockExp(), 10);
}

TEST_F(SavedGameTest, LoadingRemovesWhatIsBelowTheSavedWindow) {
    deal({{3, 8, 9, 8}, {5, 1, 5}}, 16, {4, 9});
    settle();
    // The window starts at 4, so 3 and 1 are removed. That brings the two 5s together, and they
    // merge to 6.
    EXPECT_EQ(columns(), (Columns{{8, 9, 8}, {6}}));
}

TEST_F(SavedGameTest, NothingIsSavedBeforeABoardStandsOrIntoAnotherProfile) {
    hud.startExp = 0;
    openBoard();
    settle();
    gameCore().saveGame(false);
    EXPECT_EQ(profile().savedGame, "");

    deal({{8, 9, 8}});
    // The board on stage was loaded for the previous user. Going to the background must not write
    // it into a profile that now has another id.
    profile().userId = "somebody-else";
    profile().savedGame = "their game";
    setInBackground(true);
    EXPECT_EQ(profile().savedGame, "their game");
}

TEST_F(SavedGameTest, BlockedBoardEndsOnceAndIsDeletedInsteadOfSaved) {
    setBoardSize({3, 2});
    deal({{1, 2, 3}, {4, 5, 6}});
    settle();
    EXPECT_EQ(hud.reports, Reports{"game over"});
    // A marker text: once the game is over, `saveGame` must leave it untouched. Setting up the
    // profile after the restart then removes it.
    profile().savedGame = "the last save";
    gameCore().saveGame(false);
    EXPECT_EQ(profile().savedGame, "the last save");
    restart();
    app().setupUserProfile();
    EXPECT_EQ(profile().savedGame, "");
}

TEST_F(SavedGameTest, FailuresAroundAGoodSaveAreReportedAndCostNothing) {
    struct BrokenHud : BoardHud {
        void onMaxBlockExpUpdate(int) override { throw std::runtime_error("broken"); }
        double takePlayTimeCounter() override { throw std::runtime_error("broken"); }
    } broken;
    // Has to happen before `deal`, because the companions are handed over when the board opens.
    // One callback fails during loading and the other during saving.
    companions.hud = &broken;
    deal({{8, 9, 8}});
    EXPECT_EQ(columns(), (Columns{{8, 9, 8}}));
    EXPECT_EQ(events("GEL_1").at(0).params, Json::object({{"REB", 9}, {"MB", 9}, {"BS", "8x5"}, {"WS", 6}}));

    gameCore().saveGame(false);
    EXPECT_EQ(savedColumns(), (Columns{{8, 9, 8}}));
    EXPECT_EQ(events("GES_M").at(0).params, Json::object({{"BS", "8x5"}}));
}

TEST_F(SavedGameTest, DamagedSavesAreReplaced) {
    // Builds a save with one chosen first cell and zeros for the rest. `first` is text, so that a
    // cell can also hold something that is no number. With the highest value fixed at 6, a
    // `winMin` of 7 turns the window upside down.
    const auto record = [](int cells, const char* first, int winMin, int highest) {
        return fmt::format(R"({{"blocksList":[{},{}],"winMin":{},"winMax":6,"maxBlockExp":{},"time":0}})", first,
                           fmt::join(std::vector(cells - 1, 0), ","), winMin, highest);
    };
    const struct {
        std::string text;
        bool wasBestGame;
        int bestExp;
        const char* event;
        // The replacement starts from the save's own highest exponent if that is usable, here 12.
        // Otherwise it takes the profile's best exponent, 20, but just when the score equals the
        // best score. Failing both, or with a best of 0, it starts from 1.
        int startBlock;
    } cases[] = {
        {record(35, "1", 1, 12), false, 20, "GEL_2", 12},
        {record(40, "609", 1, 12), false, 20, "GEL_2", 12},
        {record(40, "-1", 1, 12), false, 20, "GEL_2", 12},
        {record(40, "\"x\"", 1, 12), false, 20, "GEL_2", 12},
        {record(40, "1", 0, 12), false, 20, "GEL_2", 12},
        {record(40, "1", 7, 12), false, 20, "GEL_2", 12},
        {R"({"maxBlockExp":12})", false, 20, "GEL_LN", 12},
        {record(40, "1", 1, 700), true, 20, "GEL_2_1", 20},
        {"{\"blocksL", true, 20, "GEL_2_1", 20},
        {"[]", true, 0, "GEL_2_2", 1},
        {"[]", false, 20, "GEL_4", 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        // Empties the journal, so that the event count below belongs to this case alone.
        platform::Journal::instance().take();
        profile().savedGame = each.text;
        profile().score = "10";
        profile().maxScore = each.wasBestGame ? "10" : "20";
        profile().maxExp = each.bestExp;
        openBoard();

        EXPECT_EQ(profile().savedGame, "");
        EXPECT_EQ(events(each.event).size(), 1u);
        EXPECT_EQ(gameCore().blockMatrix().blocks().size(), 15u);
        EXPECT_EQ(gameCore().blockMatrix().expAt({0, 2}), each.startBlock);
    }
    // Still there because the last case was the one that logged it.
    EXPECT_EQ(events("GEL_4").at(0).params, Json::object({{"MB_Non", 1}, {"BS", "8x5"}, {"WS", 6}}));

    // A list of 54 cells is loaded, unlike the one of 35 above.
    profile().savedGame = record(54, "7", 1, 12);
    openBoard();
    EXPECT_EQ(columns(), Columns{{7}});
}

} // namespace
} // namespace zentiq
