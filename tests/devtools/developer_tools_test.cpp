/*
 * Checks the separate developer screens and the developer hooks of the app and the game core. Most
 * tests start at Home, open one screen, work its buttons and fields, and then read the database,
 * the preferences or the live objects to see what was kept. Where the only result is a log line,
 * `logOf` captures it. Waits are part of the checks, as dialogs close, boards fill and downloads
 * finish over time.
 */
#include "app/features_types.h"
#include "app/scene_names.h"
#include "app/screens/navigation.h"
#include "app/storage/database_manager.h"
#include "app/ui/sound_controller.h"
#include "core/board_view.h"
#include "core/game_core.h"
#include "devtools/block_pool.h"
#include "devtools/developer_screens_data.h"
#include "devtools/developer_test.h"
#include "devtools/download_flags.h"
#include "engine/audio/audio.h"
#include "engine/draw/bitmap.h"
#include "platform/files.h"
#include "platform/standin/recorded_haptics.h"
#include "support/loopback_server.h"

namespace zentiq {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// Catches only what is logged while `action` runs, so work that finishes later needs its wait
// inside. Logging stays on afterwards until the fixture's destructor turns it off.
std::string logOf(const std::function<void()>& action) {
    log::setEnabled(true);
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

TEST_F(DeveloperTest, TheDatabaseScreenDumpsStoredRowsWithoutTheToken) {
    startAtHome();
    profile().fbAccessToken = "secret-token";
    profile().stars = 41;
    app().updateUserProfile(profile(), false);
    // Changed in memory only. The screen must show 41, the stored value, which proves that it
    // reads the database and not the live profile.
    profile().stars = 42;
    open(ScreenType::DevDBScreen);
    tap("OnBtnProfileClick");
    EXPECT_TRUE(shows("stars: 41\n"));
    EXPECT_TRUE(shows("fbAccessToken: ****"));
    EXPECT_FALSE(shows("secret-token"));
    tap("OnBtnMileStoneDefClick");
    EXPECT_TRUE(shows("blockExp: 608\n"));
}

TEST_F(DeveloperTest, TheMergeDistanceIsStoredOnlyAsANumber) {
    startAtHome();
    // The order matters: "0.8" is stored first, and the other two must leave it as it was. "far"
    // is no number, and 1e99 is beyond a float, whose largest value is about 3.4e38.
    for (const auto& [typed, stored] : {std::pair{"0.8", 0.8f}, {"far", 0.8f}, {"1e99", 0.8f}}) {
        open(ScreenType::DevGameScreen);
        tap("inputField");
        retype(typed);
        tap("OnBtnBack");
        wait(1);
        EXPECT_EQ(prefs().getFloat("MergeDistance"), stored) << typed;
    }
}

TEST_F(DeveloperTest, EditedWeightsAreStored) {
    startAtHome();
    // Copies an existing row so that the remaining fields are filled, then saves it under the
    // weights' type, so that a known value is there before the edit.
    FeaturesConfig row = globals().fc.front();
    row.type = FeaturesTypes::PiecesProbabs;
    row.tag2 = "9,8,7";
    database().SaveFeaturesConfig(row);
    open(ScreenType::DeveloperOptionScreen);
    enter("onBtnProb", "1,2,3");
    EXPECT_EQ(app().GetFeaturesConfig(FeaturesTypes::PiecesProbabs).value().tag2, "1,2,3");
}

TEST_F(DeveloperTest, VolumesFollowTheButtonsAndTheSliderAndAreStoredOnClosing) {
    startAtHome();
    open(ScreenType::DeveloperSoundScreen);
    for (int step = 0; step < 11; ++step)
        tap("onBtnMergSoundDown");
    // Eleven taps end at 0.1 and not at silence; the tolerance allows for rounding.
    EXPECT_NEAR(sounds().blockMergSource.volume(), 0.1, 0.001);

    const Vec2 left = inspect::button("onBtnClickSoundDown").worldPosition();
    const Vec2 right = inspect::button("onBtnClickSoundUp").worldPosition();
    // The slider is found by the buttons at its two ends. Dragging from the middle to the left one
    // gives 0, and a press halfway gives 0.5.
    const Vec2 middle = (left + right) / 2;
    driver().pointerDown(middle);
    driver().pointerMove(left);
    driver().pointerUp();
    EXPECT_EQ(sounds().clickSource.volume(), 0);
    driver().pointerDown(middle);
    driver().pointerUp();
    // The volume has already changed, but nothing is stored until the screen closes.
    EXPECT_FALSE(prefs().has("click"));
    back();
    EXPECT_EQ(prefs().getFloat("click"), 0.5f);
}

TEST_F(DeveloperTest, EverySoundsPlayButtonIsHeard) {
    startAtHome();
    open(ScreenType::DeveloperSoundScreen);
    Owner listener;
    int heard = 0;
    Audio::instance().played.connect({&listener, [&heard](std::string_view, float) { ++heard; }});
    for (const auto* handler : {"onBtnClickSoundPlay", "onBtnGameOpenSoundPlay", "onBtnMergSoundPlay",
                                "onBtnGameEndSoundPlay", "onBtnBlockPlacedSoundPlay"}) {
        // The count runs on from button to button, so each is compared with the total just before
        // its own tap.
        const int before = heard;
        tap(handler);
        EXPECT_GT(heard, before) << handler;
    }
}

TEST_F(DeveloperTest, TheDropDownChoosesTheHapticToTryAndToUse) {
    startAtHome();
    // With vibration off in the game's settings, the test button must still play the chosen
    // haptic.
    globals().gameSettings.vibrate = false;
    open(ScreenType::DeveloperVibrationScreen);
    tap("onDropDownClick");
    tap("onOption6Click");
    // Choosing an option folds the list up again.
    EXPECT_FALSE(canTap("onOption0Click"));
    tap("onBtnTestClick");
    // The cast is unchecked and relies on the tests running with the recording haptics.
    EXPECT_EQ(static_cast<platform::RecordedHaptics&>(platform::Haptics::instance()).last,
              platform::HapticType::HeavyImpact);
    // Trying a haptic does not adopt it; only the select button does.
    EXPECT_EQ(uiGlobals().hapticType, platform::HapticType::LightImpact);
    tap("onBtnSelectClick");
    EXPECT_EQ(uiGlobals().hapticType, platform::HapticType::HeavyImpact);
}

TEST_F(DeveloperTest, TheListsDialogTakesFieldsThatKeepTheirCount) {
    startAtHome();
    // The dialog shares these vectors with the test, so its edits show up here directly. One list
    // holds two numbers, the other one.
    const DeveloperInputDialogData::Values lists{std::make_shared<std::vector<int>>(2, 9),
                                                 std::make_shared<std::vector<int>>(1, 9)};
    int saves = 0;
    const auto edit = [&](const char* first, const char* second) {
        pushScreen(
            ScreenType::DeveloperInputDialog,
            DeveloperInputDialogData{.inputFieldIntValues = lists, .onSave = {&owner, [&](const auto&) { ++saves; }}});
        tap("inputField");
        retype(first);
        tap("inputField#1");
        retype(second);
        tap("onBtnOkClick");
        wait(1);
    };
    // "x" is dropped while 0 counts as a number, which leaves two values for a list of two.
    edit("0,x,5", "7");
    EXPECT_THAT(*lists[0], ElementsAre(0, 5));
    // The first field gives 1 and 2 and is taken. The second gives two numbers for a list of one,
    // so that list keeps its 7 and `onSave` is not called, though the first list has already
    // changed.
    edit("1,,2", "3,4");
    EXPECT_TRUE(shows("Error in input values index: 1"));
    EXPECT_THAT(*lists[0], ElementsAre(1, 2));
    EXPECT_THAT(*lists[1], ElementsAre(7));
    EXPECT_EQ(saves, 1);
}

TEST_F(DeveloperTest, QueriesAndTheParsingCheck) {
    launch();
    EXPECT_EQ(app().RunSql("SELECT 'a' UNION SELECT 'b'"), "a\nb\n");
    EXPECT_EQ(app().RunSql("SELECT blockExp FROM MilestoneDef WHERE blockExp = 608"), "608\n");
    // A query without rows gives no value, which is distinct from an empty text.
    EXPECT_EQ(app().RunSql("SELECT 1 FROM MilestoneDef WHERE 0"), std::nullopt);
    EXPECT_THAT(logOf([] { app().test(); }), HasSubstr("Int Price:50"));
}

TEST_F(DeveloperTest, TheTestBoardComesAfterAnEmptyPause) {
    startInGame();
    gameCore().setTestBoard();
    // The board is still empty after 3 seconds and filled 1.5 seconds later; the second half of
    // the test waits 4.5 for both.
    wait(3);
    EXPECT_THAT(gameCore().blockMatrix().exponents(), Each(0));
    wait(1.5);
    EXPECT_THAT(logOf([] { gameCore().displayBlockMatrix(); }), HasSubstr("[\r\n[ \t2,\t4,\t2,\t8,\t32, ]\r\n"));
    EXPECT_EQ(gameCore().blockMatrix().expAt({6, 4}), 4);

    // A larger board reads the list with its own row length, and stays empty past its end.
    globals().boardSize_Cols = 6;
    // Both sizes are set before the scene loads, so that the new board is built with them.
    globals().boardSize_Rows = 9;
    stage().loadScene(SceneNames::game);
    wait(2);
    gameCore().setTestBoard();
    wait(4.5);
    const auto& board = gameCore().blockMatrix();
    EXPECT_EQ(board.expAt({0, 5}), 3);
    // The same list entry as {6, 4} on the board of five columns: 6 * 5 + 4 and 5 * 6 + 4 are both
    // 34.
    EXPECT_EQ(board.expAt({5, 4}), 4);
    // The list has 25 blocks, so 54 - 25 = 29 cells stay empty.
    EXPECT_EQ(std::ranges::count(board.exponents(), 0), 6 * 9 - 25);
}

TEST_F(DeveloperTest, ThePoolsReuseTheirViews) {
    startInGame();
    auto& pool = stage().scene()->make<BlockPool>(gameCore());
    Block& first = pool.GetFromPool();
    pool.ReturnToPool(first);
    // The second return of the same view must not count. If it did, the two calls below would hand
    // one view to two holders.
    pool.ReturnToPool(first);
    EXPECT_EQ(&pool.GetFromPool(), &first);
    EXPECT_NE(&pool.GetFromPool(), &first);

    const auto inUse = gameCore().boardView().blocksInUse().size();
    gameCore().TestPools();
    EXPECT_EQ(pool.children().size(), 102u);
    // Whatever TestPools takes from the board's own pool must be given back.
    EXPECT_EQ(gameCore().boardView().blocksInUse().size(), inUse);
}

TEST_F(DeveloperTest, OnlyAPictureIsStoredAsAFlag) {
    launch();
    // Declared before `flags`, so it is destroyed after it and outlives the downloader.
    LoopbackServer server;
    DownloadFlags flags;
    const auto fetch = [&](const std::string& url) {
        return logOf([&] {
            flags.getFlag2(url, platform::Files::instance().path("AF.png"), "AF,0");
            // Waits inside the capture, so that the outcome of the download is logged while stderr
            // is still being caught.
            wait(1);
        });
    };
    EXPECT_THAT(fetch(LoopbackServer::deadUrl() + "64.png"), HasSubstr("Error index:AF,0, 64.png: Error: "));
    server.replyWith("Not found", 404);
    EXPECT_THAT(fetch(server.url()), HasSubstr("No flag for index:AF,0"));
    // Both failures come before the good reply, so a missing file shows that neither of them
    // stored anything.
    EXPECT_FALSE(platform::Files::instance().exists("AF.png"));
    server.replyWith(Bitmap{1, 1, {255, 0, 0, 255}}.toJpg());
    fetch(server.url());
    // The reply was a JPEG, yet the stored bytes carry the PNG signature: the picture is decoded
    // and written anew. A missing file reads as empty text and fails the match.
    EXPECT_THAT(platform::Files::instance().read("AF.png").value_or(""), HasSubstr("PNG"));
}

} // namespace
} // namespace zentiq
