#include "crash/crash_sweep.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <iostream>

namespace zentiq {
namespace {

Script operator+(Script first, const Script& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// A player past the tutorial and the hand demos, who has answered the privacy questions, at Home.
const Script atHome{"pref TutorialState 100",
                    "pref HammerDemo 2",
                    "pref BombDemoVideo 2",
                    "pref 2xDemoVideo 2",
                    "pref CCPA 1",
                    "pref PrivacyDone 100",
                    "wait 3"};
const Script inGame = atHome + Script{"tap OnBtnPlayClick", "wait 2"};
// Going to the background saves the board that a set-up put in place.
const Script saved{"background", "wait 1", "foreground", "wait 2"};
// No two neighbours are equal, nor become so when one block leaves.
const Script threeRows = Script{"board 1 2 3 4 5 6 7 8 1 2 3 4 5 6 7", "wait 1"} + saved;
// Two 4096s side by side, joined into the 8192 that opens its milestone.
const Script twoTwelvesMerged{"board 12 12 1 2 3", "wait 0.5", "press 0 1", "move 0 0.4", "release", "wait 5"};
// The first 8192 taken without the video, its new-block notes closed; the best score is then above the head start's.
const Script pastTheFirstMilestone =
    inGame + twoTwelvesMerged +
    Script{"tap showCoinAnim", "wait 4", "tap OnBtnOk1Click", "wait 2", "tap OnBtnBack", "wait 2"};
// A board full to the top on which nothing can merge, picked up and put back: the out-of-moves offer.
const Script blockedBoard =
    Script{"board 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2", "wait 1"} + saved +
    Script{"press 7 0", "release", "wait 4"};
// The offer refused: the game asks whether to end.
const Script outOfMoves = blockedBoard + Script{"back", "wait 1"};
// 100 diamonds for a video.
const Script homeVideo{"tap onBtnVideoAdClick", "wait 10", "tap onBtnOk", "wait 2"};
const Script settingsOpen{"tap onBtnSettingsClick", "wait 1.5"};
// The rows of the settings, counted from the top, with the privacy rows shown.
constexpr auto deleteYourData = "tap onSettingsItemClick#14";
constexpr auto resetGame = "tap onSettingsItemClick#17";
const Script signedIn = atHome + Script{"tap onBtnProfileClick",     "wait 1.5", "tap onBtnFbLoginClick", "wait 1",
                                        "tap onSocialLoginContinue", "wait 3",   "tap onBtnOk",           "wait 2"};
// Signed in, and 100 diamonds more for the account from a video, on the profile card.
const Script accountPlayed =
    signedIn + Script{"back", "wait 1"} + homeVideo + Script{"tap onBtnProfileClick", "wait 1.5"};
// Then signed out to a fresh guest.
const Script accountLeftBehind = accountPlayed + Script{"tap onBtnFbLogoutClick", "wait 4"};
const auto noVideos = R"({"adsNeverFill": true})";

// What the player sees after the relaunch: Home, what each daily feature still offers, the quests' progress, the
// account on the profile card, and the board.
Script opened(const std::string& button) {
    return {"tap " + button, "wait 1.5", "state", "back", "wait 1"};
}
const Script lookAround = Script{"wait 3", "state"} + opened("OnBtnQuestClick") + opened("OnBtnWheelClick") +
                          opened("OnBtnDailyDRClick") + opened("OnBtnDailyGiftClick") + opened("onBtnProfileClick") +
                          Script{"tap OnBtnPlayClick", "wait 3", "state"};
// And whether the milestones start again: a new game, if one is offered, and a first 8192 made in it.
const Script lookAtMilestones = lookAround + Script{"tap onBtnPlay", "wait 3"} + twoTwelvesMerged + Script{"state"};

const CrashAction actions[] = {
    {.name = "Wheel",
     .setUp = atHome + Script{"tap OnBtnWheelClick", "wait 1"},
     .action = {"tap onBtnWheelStopClick", "wait 12"}},
    {.name = "DailyReward",
     .setUp = atHome + Script{"tap OnBtnDailyDRClick", "wait 2"},
     .action = {"tap onBtnClaimClick", "wait 2"}},
    {.name = "DailyRewardVideo",
     .setUp = atHome + Script{"tap OnBtnDailyDRClick", "wait 2"},
     .action = {"tap onBtnClaim2xClick", "wait 12"}},
    {.name = "DailyGift",
     .setUp = atHome + Script{"tap OnBtnDailyGiftClick", "wait 1", "tap onBtnGift1Click", "wait 2"},
     .action = {"tap onBtnClaimClick", "wait 4"},
     .settings = noVideos},
    {.name = "DailyGiftVideo",
     .setUp = atHome + Script{"tap OnBtnDailyGiftClick", "wait 1", "tap onBtnGift1Click", "wait 2"},
     .action = {"tap onBtnVideoClaimClick", "wait 12"}},
    {.name = "Quest",
     .setUp = atHome +
              Script{"tap onBtnVideoAdClick", "wait 10", "tap onBtnOk", "wait 2", "tap OnBtnQuestClick", "wait 1.5"},
     .action = {"tap onClaimClick", "wait 2"}},
    {.name = "ShopVideo",
     .setUp = atHome + Script{"tap onBtnShopIconClick", "wait 2"},
     .action = {"tap onRightBtnClick", "wait 10"}},
    {.name = "HomeVideo", .setUp = atHome, .action = {"tap onBtnVideoAdClick", "wait 10"}},
    {.name = "Milestone", .setUp = inGame + twoTwelvesMerged, .action = {"tap showCoinAnim", "wait 4"}},
    {.name = "MilestoneVideo",
     .setUp = inGame + twoTwelvesMerged,
     .action = {"tap btnVideoClick", "wait 10", "tap showCoinAnim", "wait 4"}},
    {.name = "HeadStart",
     .setUp = pastTheFirstMilestone + settingsOpen +
              Script{resetGame, "wait 1", "tap onBtn1Click", "wait 3", "tap onBlockClick#1", "wait 1"},
     .action = {"tap onBtnPlay", "wait 3"}},
    {.name = "DoubleUp", .setUp = pastTheFirstMilestone + twoTwelvesMerged, .action = {"tap onBtnDouble", "wait 4"}},
    {.name = "DoubleUpVideo",
     .setUp = pastTheFirstMilestone + twoTwelvesMerged,
     .action = {"tap onBtnVideoAdClick", "wait 12"}},
    {.name = "Hammer",
     .setUp = inGame + threeRows,
     .action = {"tap onBtnPowerUpDestroy", "wait 1", "press 1 1", "release", "wait 3"}},
    {.name = "Swap",
     .setUp = inGame + threeRows,
     .action = {"tap onBtnPowerUpSwap", "wait 1", "press 0 0", "release", "press 2 4", "release", "wait 3"}},
    {.name = "Block2x",
     .setUp = atHome + Script{"group ABTest_ios_v253 B", "tap OnBtnPlayClick", "wait 2"} + threeRows,
     .action = {"tap onBtnPowerUp2x", "wait 1", "press 2 4", "release", "wait 3"}},
    {.name = "OutOfMovesVideo", .setUp = inGame + blockedBoard, .action = {"tap onBtnVideoAdClick", "wait 12"}},
    {.name = "GameOver",
     .setUp = pastTheFirstMilestone + outOfMoves,
     .action = {"tap onBtn1Click", "wait 5"},
     .look = lookAtMilestones},
    {.name = "SettingsReset",
     .setUp = pastTheFirstMilestone + settingsOpen + Script{resetGame, "wait 1"},
     .action = {"tap onBtn1Click", "wait 3"},
     .look = lookAtMilestones},
    {.name = "FirstSignIn",
     .setUp = atHome + Script{"tap onBtnProfileClick", "wait 1.5", "tap onBtnFbLoginClick", "wait 1"},
     .action = {"tap onSocialLoginContinue", "wait 5"}},
    {.name = "SignInAfterVideo",
     .setUp = atHome + homeVideo + Script{"tap onBtnProfileClick", "wait 1.5", "tap onBtnFbLoginClick", "wait 1"},
     .action = {"tap onSocialLoginContinue", "wait 5"}},
    {.name = "SignIn",
     .setUp = accountLeftBehind + Script{"tap onBtnFbLoginClick", "wait 1"},
     .action = {"tap onSocialLoginContinue", "wait 5"}},
    {.name = "SignOut", .setUp = accountPlayed, .action = {"tap onBtnFbLogoutClick", "wait 4"}},
    {.name = "MultiMerge",
     .setUp = inGame + Script{"board 4 10 4 10 4 3 11 3 11 3 2 10 2 10 2 1 11 1 11 1", "wait 1"} + saved,
     .action = {"press 3 2", "move 4 0", "release", "wait 4"}},
    // The top block, so that nothing falls and no merge follows: merges are saved every few reports.
    {.name = "HammerAtGameEnd",
     .setUp = inGame + blockedBoard,
     .action = {"tap onBtnPowerupDestroy", "wait 1", "press 7 2", "release", "wait 3"}},
    {.name = "DataRemoval",
     .setUp = atHome + homeVideo + settingsOpen + Script{deleteYourData, "wait 1"},
     .action = {"tap onBtn1Click", "wait 5"}},
};

class CrashSweep : public testing::TestWithParam<CrashAction> {};

TEST_P(CrashSweep, ARelaunchShowsTheActionWholeOrNotAtAll) {
    CrashAction action = GetParam();
    if (action.look.empty())
        action.look = lookAround;
    const SweepReport report = sweep(action);
    std::cout << fmt::format("{}: writes {} to {} ({} points: {}), {} mixed, {:.1f} s\n", action.name,
                             report.setUpWrites + 1, report.allWrites, report.actionWrites(),
                             describeWrites(report.actionCalls), report.findings.size(), report.seconds);
    EXPECT_GT(report.actionWrites(), 0) << "the action wrote nothing";
    EXPECT_NE(report.before, report.after) << "the look sees nothing of the action";
    for (const CrashFinding& finding : report.findings)
        ADD_FAILURE() << fmt::format("crash before write {} ({}): {}", finding.write, finding.call, finding.mix);
}

INSTANTIATE_TEST_SUITE_P(Actions, CrashSweep, testing::ValuesIn(actions),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zentiq
