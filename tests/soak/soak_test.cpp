#include "core/game_core.h"
#include "drive/driven_game.h"
#include "soak/soak.h"
#include "soak/soak_watch.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

Json stateWith(int diamonds, const char* best, const char* player, int exceptions = 0) {
    return Json::object({{"stars", diamonds}, {"maxScore", best}, {"userId", player}, {"exceptions", exceptions}});
}

TEST(SoakWatch, HoldsTheBalanceTheBestScoreAndTheExceptions) {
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
    };
    for (const auto& each : cases) {
        SoakWatch watch;
        watch.check(stateWith(300, "1024", "a"));
        if (each.breaks)
            EXPECT_THROW(watch.check(each.state), SoakFailure) << each.name;
        else
            EXPECT_NO_THROW(watch.check(each.state)) << each.name;
    }
}

using SoakBoard = PlayTest;

TEST_F(SoakBoard, WatchNoticesABlockLostAtRest) {
    startInGame();
    SoakWatch watch;
    Driver game = driver();
    game.afterFrame = [&] { watch.afterFrame(); };
    game.wait(3);
    ASSERT_NO_THROW(watch.check(game.state()));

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
    EXPECT_EQ(now(), DateTime(2026, 3, 4, 12, 0, 2));
    const Json after = game.run("state");
    EXPECT_EQ(after["scene"], Json("Splash"));
    EXPECT_EQ(after["userId"], Json(player));
}

// What the soak prints must lead a replay to the same end.
TEST(Soak, ItsScriptRepeatsTheRun) {
    TempFolder first;
    TempFolder second;
    const SoakOutcome run = soak({.seed = 9, .gameHours = 0.03, .dataDir = first.path()});
    ASSERT_EQ(run.failure, "");
    ASSERT_GT(run.script.size(), 100u);

    const SoakOutcome again = replay({.seed = 9, .dataDir = second.path()}, run.script);
    EXPECT_EQ(again.failure, "");
    EXPECT_EQ(again.script, run.script);
    EXPECT_DOUBLE_EQ(again.gameSeconds, run.gameSeconds);

    const std::string told =
        describeFailure({.seed = 9}, {.failure = "The diamonds went negative: -5", .script = {"wait 1", "back"}});
    EXPECT_THAT(told, testing::HasSubstr("--seed 9 --now \"2026-03-04 10:00:00\""));
    EXPECT_THAT(told, testing::HasSubstr("The diamonds went negative: -5"));
    EXPECT_THAT(told, testing::EndsWith("wait 1\nback\n"));
}

} // namespace
} // namespace zentiq
