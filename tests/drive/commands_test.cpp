/*
 * Sends text commands to the driver and checks the JSON answers, then what the game shows as a
 * result. The first test starts before the game has launched, while the others go to the home
 * screen first. Where a command should change the game, a later screen has to show the effect as
 * well.
 */
#include "app/pref_keys.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

using Commands = PlayTest;

TEST_F(Commands, PreferencesAreSetBeforeTheGameLaunches) {
    EXPECT_TRUE(driver().run("pref missing")["value"].isNull());
    // The quotes keep both words in one value; the answer below holds them without the quotes.
    driver().run("pref greeting \"two words\"");
    driver().run("offline");
    EXPECT_EQ(driver().run("pref greeting")["value"], Json("two words"));
    EXPECT_FALSE(application->launched());

    const Json state = driver().run("state");
    EXPECT_EQ(state["scene"], Json("Splash"));
    EXPECT_EQ(state["score"], Json("0"));
    EXPECT_EQ(state["board"], Json::array());
}

TEST_F(Commands, WhatCannotBeDoneIsAnsweredWithAnError) {
    startAtHome();
    for (const char* line :
         {"", "dance", "wait", "wait soon", "wait -1", "tap nothing", "press 0 0", "pointer sideways", "type hello",
          "open Nowhere", "pref key {", "shot /no/such/folder/a.png", "crowd 0", "crowd 5 3", "crowd 5 401",
          "group ABTest_ios_v253"}) {
        const Json answer = driver().run(line);
        EXPECT_EQ(answer["ok"], Json(false)) << line;
        EXPECT_FALSE(answer["error"].asString().empty()) << line;
    }
}

TEST_F(Commands, AGroupPutsThePlayerInAnABTestForGood) {
    prefs().setInt(PrefKeys::TutorialState, 100);
    startAtHome();
    ASSERT_EQ(driver().run("group ABTest_ios_v253 B")["ok"], Json(true));
    // The choice has to outlive the run that made it, so the effect is looked for only after a
    // restart.
    restart();
    startAtHome();
    tap("OnBtnPlayClick");
    wait(2);
    EXPECT_TRUE(canTap("onBtnPowerUp2x")) << "that group has the 2x";
}

TEST_F(Commands, ACrowdFillsTheBoardsAroundThePlayer) {
    startAtHome();
    ASSERT_EQ(driver().run("crowd 120 180")["ok"], Json(true));
    driver().run("open LeaderBoard");
    wait(2);
    EXPECT_TRUE(shows("50") && shows("YOU"));
    tap("onBtnGlobalClick");
    wait(1);
    tap("onBtnByTop100Click");
    wait(1);
    // The 120 of the crowd command stand ahead of the player, who comes next: 120 + 1.
    EXPECT_TRUE(shows("Rank:\n121"));
}

} // namespace
} // namespace zentiq
