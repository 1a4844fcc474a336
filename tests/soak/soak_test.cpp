/*
 * Tests the rules that `SoakWatch` holds a long random run to, the commands of `DrivenGame`, and
 * the replay of a soak. The rules are first fed handmade states and frame times, then real games
 * that are restarted or tampered with. A watch remembers what it has seen, so the order of its
 * calls matters: frames and save failures are reported as they happen, and a later check throws
 * `SoakFailure`.
 */
#include "app/globals.h"
#include "core/game_core.h"
#include "drive/driven_game.h"
#include "soak/soak.h"
#include "soak/soak_watch.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

// Builds just the fields that a case needs. The best score is a string, as in the game's own
// state, so the watch has to compare it as a number itself.
Json stateWith(int diamonds, const char* best, const char* player, int exceptions = 0, Json texts = Json::array()) {
    return Json::object({{"stars", diamonds},
                         {"maxScore", best},
                         {"userId", player},
                         {"exceptions", exceptions},
                         {"texts", std::move(texts)}});
}

TEST(SoakWatch, HoldsTheBalanceTheBestScoreAndTheExceptions) {
    // Each case follows the same first state: 300 diamonds, best score 1024, player "a". Compared
    // as text, "999" would rank above "1024", so the shorter score catches a plain string
    // comparison. A lower score is fine once the player has changed. A lone dash or the dashes in
    // a date are not negative figures.
    const struct {
        const char* name;
        Json state;
        bool breaks;
    } cases[] = {
        {"a higher best score", stateWith(300, "1024", "a"), false},
        {"the same again", stateWith(0, "1024", "a"), false},
        {"a best score one digit shorter", stateWith(300, "999", "a"), true},
        {"a best score lower at the same length", stateWith(300, "1023", "a"), true},
        {"another player's lower best score", stateWith(300, "12", "b"), false},
        {"a negative balance", stateWith(-1, "12", "b"), true},
        {"an exception", stateWith(300, "12", "b", 1), true},
        {"a credit and a date", stateWith(300, "12", "b", 0, Json::array({"+100", "2026-03-04", "-"})), false},
        {"a negative balance shown", stateWith(300, "12", "b", 0, Json::array({"-999,999"})), true},
    };
    for (const auto& each : cases) {
        // A new watch for each case keeps the memory of one from deciding the next.
        SoakWatch watch;
        watch.check(stateWith(300, "1024", "a"));
        if (each.breaks)
            EXPECT_THROW(watch.check(each.state), SoakFailure) << each.name;
        else
            EXPECT_NO_THROW(watch.check(each.state)) << each.name;
    }
}

TEST(SoakWatch, APlayerMayBeNamedLikeADebt) {
    // A name made of a minus and digits cannot be told from a debt by its form, so known names are
    // passed in as exceptions. They excuse just the equal text: "-5" still counts beside an
    // excused "-1891475201".
    const Json texts = Json::array({"Guest... 8400", "-1891475201", "64"});
    EXPECT_TRUE(showsNegativeFigure(texts));
    EXPECT_FALSE(showsNegativeFigure(texts, {"Guest... 8400", "-1891475201"}));
    EXPECT_TRUE(showsNegativeFigure(Json::array({"-1891475201", "-5"}), {"-1891475201"}));
}

TEST(SoakWatch, AFailedSaveMustBeToldInTime) {
    const auto playFrames = [](SoakWatch& watch, int count) {
        for (; count > 0; --count)
            watch.afterFrame();
    };
    SoakWatch untold;
    untold.saveFailed(false);
    // After 60 frames the player may still be told; by 660 in all the time is up. The limit lies
    // somewhere between, and the test does not fix it more closely.
    playFrames(untold, 60);
    EXPECT_NO_THROW(untold.checkToldBeforeQuit()) << "a dialog may still be on its way";
    playFrames(untold, 600);
    EXPECT_THROW(untold.checkToldBeforeQuit(), SoakFailure);

    SoakWatch told;
    told.saveFailed(false);
    // The watch learns that the player was told from an "InfoDialog" among the open screens, so
    // this check has to come after the failure and before the time runs out.
    told.check(stateWith(300, "0", "a").set("screens", Json::array({"InfoDialog"})));
    playFrames(told, 600);
    EXPECT_NO_THROW(told.checkToldBeforeQuit());

    SoakWatch quitting;
    // True marks a save that failed while quitting, when no dialog can be expected any more.
    quitting.saveFailed(true);
    playFrames(quitting, 600);
    EXPECT_NO_THROW(quitting.checkToldBeforeQuit());
}

TEST(SoakWatch, HoldsEachFrameButALaunchsFirstToTheLimit) {
    SoakWatch watch(0.25);
    // The first frame after a launch may take 2 seconds against a limit of 0.25, because loading
    // falls into it. The later 0.3 is over the limit, but the exception comes from the next
    // `check()`, not from `afterFrame()`.
    watch.afterFrame(2);
    watch.afterFrame(0.1);
    EXPECT_NO_THROW(watch.check(stateWith(300, "0", "a")));
    watch.afterFrame(0.3);
    EXPECT_THROW(watch.check(stateWith(300, "0", "a")), SoakFailure);
}

TEST(SoakWatch, RefusesANegativeStoredBalance) {
    SoakWatch watch;
    UserProfile stored;
    stored.stars = -1;
    EXPECT_THROW(watch.relaunching(stored), SoakFailure);
}

// The relaunched game must hold at least what the folder held when it quit.
TEST(SoakWatch, HoldsTheRelaunchToTheSavePoint) {
    const struct {
        const char* name;
        // Alters the copy that the watch is given as saved, never the game. Adding 50 there makes
        // the relaunched game look 50 diamonds short.
        void (*change)(UserProfile&);
        bool breaks;
    } cases[] = {
        {"as saved", [](UserProfile&) {}, false},
        {"fewer diamonds than saved", [](UserProfile& saved) { saved.stars += 50; }, true},
        {"another board", [](UserProfile& saved) { saved.savedGame = "1,2,3"; }, true},
        {"another player", [](UserProfile& saved) { saved.userId = "someone else"; }, true},
    };
    for (const auto& each : cases) {
        TempFolder folder;
        DrivenGame game({.dataDir = folder.path(), .seed = 4, .now = DateTime(2026, 3, 4, 10, 0, 0), .headless = true});
        SoakWatch watch;
        game.afterFrame = [&] { watch.afterFrame(); };
        game.run("wait 2");
        // Must be a copy taken before the restart, as the changes are not to reach the running
        // game.
        UserProfile saved = globals().userProfile.value();
        each.change(saved);
        // Set before the restart, which is when it is called: the watch takes the save point
        // between the quit and the new launch, and compares it at the check below.
        game.afterQuit = [&] { watch.relaunching(saved); };
        game.run("restart");
        game.run("wait 1");
        if (each.breaks)
            EXPECT_THROW(watch.check(game.run("state")), SoakFailure) << each.name;
        else
            EXPECT_NO_THROW(watch.check(game.run("state"))) << each.name;
    }
}

using SoakBoard = PlayTest;

TEST_F(SoakBoard, WatchNoticesABlockLostAtRest) {
    startInGame();
    SoakWatch watch;
    Driver game = driver();
    game.afterFrame = [&] { watch.afterFrame(); };
    // Lets the board come to rest, so that the first check passes and the loss below is the sole
    // difference.
    game.wait(3);
    ASSERT_NO_THROW(watch.check(game.state()));

    // Takes a block away behind the game's back, with no move or merge to account for it.
    gameCore().returnBlockToPool(*gameCore().blockMatrix().blocks().front());
    game.wait(frames(1));
    EXPECT_THROW(watch.check(game.state()), SoakFailure);
}

TEST(DrivenGame, RestartsOnTheSameFolderAtTheClocksTime) {
    TempFolder folder;
    DrivenGame game({.dataDir = folder.path(), .seed = 4, .now = DateTime(2026, 3, 4, 10, 0, 0), .headless = true});
    game.run("wait 2");
    game.run("skip 7200");
    const std::string player = game.run("state")["userId"].asString();
    ASSERT_FALSE(player.empty());

    EXPECT_EQ(game.run("restart")["ok"], Json(true));
    // Ten o'clock plus the 2 seconds waited and the 7200 skipped. The restart itself must neither
    // reset the clock nor advance it.
    EXPECT_EQ(now(), DateTime(2026, 3, 4, 12, 0, 2));
    const Json after = game.run("state");
    EXPECT_EQ(after["scene"], Json("Splash"));
    EXPECT_EQ(after["userId"], Json(player));
}

TEST(DrivenGame, BreaksFilesBetweenRunsAndLimitsTheirSize) {
    TempFolder folder;
    DrivenGame game({.dataDir = folder.path(), .seed = 4, .now = DateTime(2026, 3, 4, 10, 0, 0), .headless = true});
    game.run("wait 2");
    const std::string player = game.run("state")["userId"].asString();
    // A removed preferences file leaves the database, and so the player.
    EXPECT_EQ(game.run("restart remove preferences.sqlite")["ok"], Json(true));
    game.run("wait 2");
    EXPECT_EQ(game.run("state")["userId"], Json(player));
    // The database is now damaged, so the same player is no longer expected, just a launch without
    // exceptions and a database file in place.
    EXPECT_EQ(game.run("restart garble db.sqlite 5")["ok"], Json(true));
    game.run("wait 2");
    EXPECT_EQ(game.run("state")["exceptions"], Json(0));
    EXPECT_TRUE(std::filesystem::exists(folder / "db.sqlite"));

    // An unknown verb, a path that leads out of the folder, a word for a number, a negative or
    // missing size: each must be refused with an answer, not an exception, and leave the game able
    // to go on.
    for (const char* wrong : {"restart melt db.sqlite", "restart empty ../db.sqlite", "restart garble db.sqlite x",
                              "disk -1", "disk", "hostile soon"})
        EXPECT_EQ(game.run(wrong)["ok"], Json(false)) << wrong;
    EXPECT_EQ(game.run("disk 1000000")["ok"], Json(true));
    EXPECT_EQ(game.run("disk off")["ok"], Json(true));
    EXPECT_EQ(game.run("state")["ok"], Json(true));
}

// What the soak prints must lead a replay to the same end.
TEST(Soak, ItsScriptRepeatsTheRun) {
    // Two folders, so that the replay starts as fresh as the first run did and not from its save.
    TempFolder first;
    TempFolder second;
    const SoakOutcome run = soak({.seed = 9, .gameHours = 0.03, .dataDir = first.path()});
    ASSERT_EQ(run.failure, "");
    // Guards against an empty comparison: 0.03 game hours are 108 seconds and must yield a script
    // worth repeating.
    ASSERT_GT(run.script.size(), 100u);

    // Gets no `gameHours`: the script alone decides how long the replay lasts, so equal game
    // seconds show that no time was lost between commands.
    const SoakOutcome again = replay({.seed = 9, .dataDir = second.path()}, run.script);
    EXPECT_EQ(again.failure, "");
    EXPECT_EQ(again.script, run.script);
    EXPECT_DOUBLE_EQ(again.gameSeconds, run.gameSeconds);

    const std::string told =
        describeFailure({.seed = 9}, {.failure = "The diamonds went negative: -5", .script = {"wait 1", "back"}});
    EXPECT_THAT(told, testing::HasSubstr("--seed 9 --now \"2026-03-04 10:00:00\""));
    EXPECT_THAT(told, testing::HasSubstr("The diamonds went negative: -5"));
    // The script comes last with one command to a line, so it can be cut from the output whole.
    EXPECT_THAT(told, testing::EndsWith("wait 1\nback\n"));
}

} // namespace
} // namespace zentiq
