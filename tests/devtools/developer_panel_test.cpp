/*
 * Plays through the developer panel on the player's own profile screen by tapping its buttons,
 * then checks the open screens, the board, the preferences and the shown texts. `openPanel` is the
 * usual way in: it grants the rights, pushes the profile and unfolds the panel. The bench of test
 * dialogs is reached from there and is run through twice, from Home and from a game. Entries that
 * close the profile end that visit, so a test that goes on must open the panel again.
 */
#include "app/scene_names.h"
#include "app/screens/navigation.h"
#include "core/game_core.h"
#include "devtools/developer_test.h"
#include "online/profile/profile_data.h"

namespace zentiq {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;

class DeveloperPanelTest : public DeveloperTest {
protected:
    void openProfile() {
        pushScreen(ScreenType::Profile, ProfileData{.userId = profile().userId});
        wait(1);
    }

    // The developer flag is set before the profile is pushed, so that the screen opens with it in
    // place.
    void openPanel() {
        becomeDeveloper();
        openProfile();
        tap("onBtnShowDev");
    }

    void expectEveryDialogToOpenAndReturn() {
        // A list of pairs and not a map by screen, because several buttons lead to the same one:
        // three open AdsPopup.
        const std::pair<const char*, ScreenType> dialogs[] = {
            {"OnBtnNextGoal", ScreenType::NewMileStoneAchievedScreen},
            {"OnBtnMiniMilestone", ScreenType::MiniMilestoneScreen},
            {"OnBtnDoubleUpNew", ScreenType::DoubleUpScreen},
            {"OnBtnBlockElimination", ScreenType::NewBlockUnlockScreen},
            {"OnBtnStarupScreen", ScreenType::BlockSelectionScreen},
            {"OnBtnPowerupDestroyGameOver", ScreenType::PowerUpDestroyDialog},
            {"onBtnGameEndHammer", ScreenType::PowerUpDestroyDialog},
            {"OnBtnAdBreak", ScreenType::AdBreakScreen},
            {"OnBtnDailyGiftScreen", ScreenType::DailyGiftScreen},
            {"onBtnDR", ScreenType::DailyRewardManager},
            {"OnBtnCardCollectionPopup", ScreenType::CardCollectionCardPopup},
            {"OnBtnRateUs", ScreenType::AdsPopup},
            {"OnBtnShareWithFriends", ScreenType::AdsPopup},
            {"OnBtnFBLogin", ScreenType::AdsPopup},
            {"OnBtnGDPR", ScreenType::GDPRScreen},
            {"OnBtnloader", ScreenType::Loader},
            {"OnBtnDiamondsAnim", ScreenType::DiamondsAnimScreen}};
        openPanel();
        tap("onBtnTestScreens");
        for (const auto& [button, screen] : dialogs) {
            SCOPED_TRACE(button);
            tap(button);
            EXPECT_TRUE(isOpen(screen));
            wait(4);
            if (screen == ScreenType::GDPRScreen) // It ignores the back key.
                tap("onBtnAcceptClick");
            else if (isOpen(screen))
                back();
            wait(5);
            // Stops at the first dialog that leaves the stack changed, since the next tap needs
            // the bench on top.
            ASSERT_THAT(screens(), ElementsAre("Profile", "DevDialogsTestScreen"));
        }

        // This one really ends the game, so its way out is a fresh scene. No ad may take the back key first.
        profile().isAddFree = Status::YES;
        tap("OnBtnGameOver");
        wait(4);
        EXPECT_TRUE(isOpen(ScreenType::GameOverScreen));
        back();
        wait(1);
        EXPECT_FALSE(isOpen(ScreenType::GameOverScreen));
    }
};

TEST_F(DeveloperPanelTest, OnlyAListedIdSeesAnyOfIt) {
    // Asking has a side effect: the pause screen stays open, and the later tap on its profile
    // button relies on that.
    const auto pauseOffersProfile = [this] {
        tap("onBtnPauseClick");
        wait(1);
        return canTap("onBtnProfileClick");
    };
    startInGame();
    EXPECT_FALSE(pauseOffersProfile());
    // Pushed directly, though the pause screen offers no way here, to show that the profile itself
    // withholds the developer entries too.
    openProfile();
    EXPECT_FALSE(canTap("onBtnShowDev"));
    EXPECT_FALSE(canTap("onBtnGetDiamonds"));
    EXPECT_FALSE(shows("DEVELOPER"));

    // The id is listed in the settings and the app restarted, so this goes through the real check
    // at launch and not through `becomeDeveloper`.
    options.settings.set("developerIds", Json::array({"", profile().userId}));
    restart();
    waitUntil([] { return stage().sceneName() == SceneNames::home; });
    stage().loadScene(SceneNames::game);
    wait(2);
    ASSERT_TRUE(pauseOffersProfile());
    tap("onBtnProfileClick");
    tap("onBtnShowDev");
    EXPECT_TRUE(shows("DEVELOPER"));
    EXPECT_TRUE(canTap("onBtnGetDiamonds"));
}

TEST_F(DeveloperPanelTest, ForcedBlocksFillTheBoardUnlessOneIsOutOfRange) {
    startInGame();
    openPanel();
    const auto before = gameCore().blockMatrix().exponents();
    // 5 alone would be allowed, but 609 is one above the highest block, and a single bad entry
    // refuses the whole list.
    enter("onBtnDevChoosePieces", "5,609");
    EXPECT_TRUE(shows("1 to 608"));
    EXPECT_EQ(gameCore().blockMatrix().exponents(), before);

    back();
    // "Like 1" is no number and drops out, leaving 8 and 2. Over five columns these give 8, 2, 8,
    // 2, 8.
    enter("onBtnDevChoosePieces", "Like 1,8,2");
    wait(3);
    EXPECT_FALSE(isOpen(ScreenType::Profile));
    const auto& board = gameCore().blockMatrix();
    std::vector<int> bottomRow;
    for (int col = 0; col < board.size().cols; ++col)
        bottomRow.push_back(board.expAt({0, col}));
    EXPECT_THAT(bottomRow, ElementsAre(8, 2, 8, 2, 8)) << "the list repeats";
    // 0 is an empty cell, so the board need not be full.
    EXPECT_THAT(board.exponents(), Each(AnyOf(0, 8, 2)));
}

TEST_F(DeveloperPanelTest, TheGapAndAShowableSizeApplyToTheNextGame) {
    startInGame();
    openPanel();
    enter("onBtnWinUpdateLimit", "10");
    // A refused size leaves the profile open beneath the message and stores nothing.
    enter("onBtnBoardSizeInput", "-1,5");
    EXPECT_TRUE(shows("cannot be shown"));
    EXPECT_FALSE(prefs().has("boardSize_w"));

    back();
    enter("onBtnBoardSizeInput", "5,0");
    EXPECT_FALSE(isOpen(ScreenType::Profile)) << "one number names no size";
    EXPECT_FALSE(prefs().has("boardSize_w"));

    openPanel();
    // Columns come first in the text, rows second, and the third number is not used: 6 columns by
    // 9 rows.
    enter("onBtnBoardSizeInput", "6,9,4");
    EXPECT_EQ(gameCore().blockMatrix().size(), (BoardSize{.rows = 9, .cols = 6}));
    // The gap was entered two visits earlier and must still hold in the new game.
    EXPECT_EQ(gameCore().winUpdateLimit(), 10);
}

TEST_F(DeveloperPanelTest, OnHomeTheBoardEntriesSayWhyNotAndTheRestWork) {
    startAtHome();
    openPanel();
    for (const char* entry :
         {"onBtnDevChoosePieces", "onBtnResetInputBlocks", "onBtnWinUpdateLimit", "onBtnBoardSizeInput"}) {
        tap(entry);
        wait(1);
        EXPECT_TRUE(shows("NO BOARD")) << entry;
        back();
    }

    // Set before the tap, which raises an exception on purpose.
    expectedFaults = 1;
    tap("testCrashlyticsException");
    EXPECT_EQ(events("exception").size(), 1u);
    const int stars = profile().stars;
    tap("onBtnGetDiamonds");
    EXPECT_EQ(profile().stars, stars + 2500);
}

TEST_F(DeveloperPanelTest, EveryBenchDialogOpensAndReturnsOnHome) {
    startAtHome();
    expectEveryDialogToOpenAndReturn();
}

TEST_F(DeveloperPanelTest, EveryBenchDialogOpensAndReturnsInAGame) {
    startInGame();
    expectEveryDialogToOpenAndReturn();
}

TEST_F(DeveloperPanelTest, TheBenchFlipsItsSwitches) {
    startAtHome();
    open(ScreenType::DevDialogsTestScreen);
    // Each tap moves on by one style, so the order of this list matters.
    for (const char* style : {"Anim Type: Green", "Anim Type: Yellow", "Anim Type: light Blue"}) {
        tap("onBtnAnimChnageClick");
        EXPECT_TRUE(shows(style));
    }
    // Gives the deletion below something to remove.
    tap("OnBtnSetTble80");
    EXPECT_EQ(prefs().getInt("TableDays"), 80);
    tap("OnBtnDeleteAllPrefs");
    wait(1);
    EXPECT_FALSE(prefs().has("TableDays"));
    // Deleting the preferences leads from Home into the game scene, which is why the bench is
    // opened anew below.
    EXPECT_EQ(stage().sceneName(), "Game");

    open(ScreenType::DevDialogsTestScreen);
    tap("OnBtnBannerPosChange");
    wait(1);
    EXPECT_TRUE(globals().isTopBanner);
    EXPECT_FALSE(isOpen(ScreenType::DevDialogsTestScreen));
}

} // namespace
} // namespace zentiq
