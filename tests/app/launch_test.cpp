/*
 * Launches, quits and restarts the whole app and checks which scene it reaches, what it shows and
 * what it still knows afterwards. Conditions are set up first, as database rows, options given to
 * reinstall() or files changed in the callback of restart(), and then time is moved on until the
 * app has reacted. The last tests move the preferences out of the main database into a file of
 * their own and damage that file, to see what the next start can recover.
 */
#include "app/constants.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/scene_names.h"
#include "app/storage/database_manager.h"
#include "app/utillites.h"
#include "core/game_core.h"
#include "engine/scene/stage.h"
#include "platform/file_io.h"
#include "platform/files.h"
#include "platform/lifecycle.h"
#include "support/opened_links.h"
#include "support/play_test.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>

namespace zentiq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Launch : public PlayTest {
protected:
    static bool isAt(std::string_view scene) { return stage().sceneName() == scene; }

    // The rows go in between two launches: the insert needs an open database with its table, and
    // the second launch is the one that runs with them in place.
    void launchWithVersions(const std::string& rows) {
        launch();
        database().ExecuteSql("INSERT INTO AppVersions (ver, os, isFUReq, url, msgText) VALUES " + rows);
        application->launch();
        wait(5);
    }

    /// Drags the first block it finds beside an equal one in its row onto that one.
    void mergeTwoBlocks() {
        const BlockGrid& grid = gameCore().blockMatrix();
        for (const Cell cell : grid.size()) {
            // The drag ends 0.8 of a cell to the right: a block at row 2, column 1 is let go at
            // column 1.8, nearer to its neighbour than to its own place. The search stops there,
            // since the merge changes the grid being walked.
            if (grid.at(cell) && grid.expAt(cell) == grid.expAt(cell.right())) {
                driver().run(fmt::format("press {} {}", cell.row, cell.col));
                driver().run(fmt::format("move {} {}", cell.row, cell.col + 0.8));
                driver().run("release");
                wait(3);
                return;
            }
        }
        // FAIL() leaves only this helper, not the calling test, so a caller needs a check of its
        // own before it relies on the merge.
        FAIL() << "no two equal blocks side by side";
    }

    void restartWithDamaged(const char* file) {
        // SQLite expects a fixed header at the start of a database, so 8192 bytes of 'x' cannot be
        // opened as one.
        restart([&] { platform::replaceFile(folder / file, std::string(8192, 'x')); });
        application->launch();
        wait(2);
    }
};

TEST_F(Launch, OfflineTheSplashGivesUpOnTheCountryAfterThirteenChecks) {
    setOnline(false);
    application->launch();
    // The two waits put the change of scene between 3.8 and 3.95 seconds after the launch.
    wait(3.8);
    EXPECT_TRUE(isAt(SceneNames::splash));
    wait(0.15);
    EXPECT_TRUE(isAt(SceneNames::home));
}

TEST_F(Launch, AForcedUpdateStopsTheLaunchAndLeadsOnlyToTheStore) {
    launchWithVersions("('2.5.1', 'android', 100, '', ''), "
                       "('2.6.0', 'android', -100, 'https://store.example.com/260', 'Time to update')");
    back();
    EXPECT_TRUE(isAt(SceneNames::splash));
    // Without a profile the launch has stopped before a player was made, not merely been covered
    // by a popup.
    EXPECT_FALSE(globals().userProfile);
    EXPECT_TRUE(shows("Time to update"));
    EXPECT_THAT(inspect::buttonNames(), ElementsAre("onBtnUpdateClick"));

    tap("onBtnUpdateClick");
    EXPECT_THAT(takeOpenedLinks(), ElementsAre("https://store.example.com/260"));
}

TEST_F(Launch, AnUpdateIsNotForcedWithoutANewerVersionToOffer) {
    // The second row is older than 2.5.1 here, so the same 100 in the first row's isFUReq does not
    // hold up the launch.
    launchWithVersions("('2.5.1', 'android', 100, '', ''), ('2.5.0', 'android', -100, '', '')");
    EXPECT_TRUE(isAt(SceneNames::home));
}

TEST_F(Launch, WhereConsentIsDueOnlyAcceptingLeadsHomeAndItIsAskedOnce) {
    for (const Json& place : {Json::object({{"standInCountry", "Germany"}}),
                              Json::object({{"standInCountry", "United States"}, {"standInRegion", "California"}})}) {
        SCOPED_TRACE(place.dump());
        // Each place needs a new install, or the consent given in the first round would answer for
        // the second.
        reinstall(place);
        application->launch();
        wait(5);
        back();
        EXPECT_TRUE(isAt(SceneNames::splash));
        EXPECT_THAT(screens(), ElementsAre("GDPRScreen"));

        tap("onBtnAcceptClick");
        wait(0.1);
        EXPECT_TRUE(isAt(SceneNames::home));
        EXPECT_EQ(prefs().getInt(PrefKeys::PrivacyDone), Status::YES);

        restart();
        application->launch();
        // Far shorter than the five seconds given above: a start that asked again could not be at
        // home by now.
        wait(0.4);
        EXPECT_TRUE(isAt(SceneNames::home));
    }
}

TEST_F(Launch, QuittingAndStartingAgainResumesTheBoardTheScoreAndTheDiamonds) {
    startInGame();
    profile().stars = 1234;
    mergeTwoBlocks();
    const Json before = driver().state();
    // A score still at zero would match that of a new game and prove nothing about resuming.
    ASSERT_NE(before["score"].asString(), "0");

    restart();
    waitUntil([] { return isAt(SceneNames::home); });
    stage().loadScene(SceneNames::game);
    wait(2);
    const Json after = driver().state();
    for (const char* key : {"board", "score", "maxScore", "stars"})
        EXPECT_EQ(after[key], before[key]) << key;
}

TEST_F(Launch, AMenuThatHoldsBackAdsKeepsThemBackAcrossABreakButTheSessionStillStartsAgain) {
    const auto bannerShows = [] {
        bool found = false;
        // The visit goes on after a hit, so the result is gathered with |= and a later node cannot
        // undo it.
        stage().overlay().visit([&](Node& node) { found |= node.name() == "adBanner" && node.active(); });
        return found;
    };
    const auto setInBackground = [](bool background) { platform::Lifecycle::instance().setInBackground(background); };
    startAtHome();
    ASSERT_TRUE(bannerShows());

    // The round without the menu comes last because it ends with an ad in front of the game.
    for (const bool menuOpen : {true, false}) {
        SCOPED_TRACE(menuOpen);
        globals().blockInterstitialAds = menuOpen;
        setInBackground(true);
        EXPECT_EQ(bannerShows(), menuOpen);
        skip(600);
        setInBackground(false);
        wait(0.5);
        // The break lasted 600 seconds, so a start time less than a second old can only come from
        // a new session.
        EXPECT_LT((now() - globals().userSession.sDt).totalSeconds(), 1);
        EXPECT_TRUE(bannerShows());
        EXPECT_EQ(shows("Stand-in ad"), !menuOpen);
    }
}

TEST_F(Launch, ThePlayerIsToldOnceOfADamagedDatabase) {
    startAtHome();
    restartWithDamaged(Constants::DatabaseName);
    EXPECT_TRUE(shows("started afresh"));
    tap("onBtnOk");
    // Entering the home scene again gives the message a second chance to appear, and it must not
    // take it.
    stage().loadScene(SceneNames::home);
    wait(1);
    EXPECT_THAT(screens(), IsEmpty());
}

// One way to spoil the preferences file. With a player who never played, isDamaged alone decides
// whether a message is expected.
struct PreferencesFault {
    const char* name;
    /// Garbage, as opposed to a file that is simply gone.
    bool isDamaged;
    std::function<void(const std::string& path)> apply;
};

// In WAL mode SQLite keeps recent writes and their index in these two files beside the database.
// Removing a file that is not there is no error, so either may be absent.
void removeJournals(const std::string& path) {
    for (const char* suffix : {"-wal", "-shm"})
        std::filesystem::remove(path + suffix);
}

const PreferencesFault preferencesFaults[] = {
    {"garbage", true, [](const std::string& path) { platform::replaceFile(path, std::string(8192, 'x')); }},
    {"empty", false,
     [](const std::string& path) {
         // SQLite opens a file of zero bytes as a valid database without tables, which is why this
         // case does not count as damaged.
         platform::replaceFile(path, "");
         removeJournals(path);
     }},
    {"missing", false,
     [](const std::string& path) {
         std::filesystem::remove(path);
         removeJournals(path);
     }},
};

/// Puts the preferences back in a file of their own, as the version before kept them.
void asOlderVersion(const std::filesystem::path& folder) {
    SQLite::Database database((folder / Constants::DatabaseName).string(), SQLite::OPEN_READWRITE);
    SQLite::Database older((folder / platform::preferencesFile).string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // The value column has no declared type, so SQLite stores integers, floats and text as they
    // are bound.
    older.exec("PRAGMA journal_mode = WAL; CREATE TABLE Preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    SQLite::Statement rows(database, "SELECT key, value FROM Preferences");
    SQLite::Statement insert(older, "INSERT INTO Preferences VALUES (?, ?)");
    while (rows.executeStep()) {
        // A statement that has been run must be reset before it takes new values; on the first
        // pass this does nothing.
        insert.reset();
        insert.bind(1, rows.getColumn(0).getString());
        // The type is carried over with the value: a 7 written as text would no longer be the
        // integer that was saved.
        if (const SQLite::Column value = rows.getColumn(1); value.isInteger())
            insert.bind(2, value.getInt64());
        else if (value.isFloat())
            insert.bind(2, value.getDouble());
        else
            insert.bind(2, value.getString());
        insert.exec();
    }
    // This leaves the older file as the only source. The loop has read to the end by now, so the
    // SELECT no longer holds the table.
    database.exec("DROP TABLE Preferences");
}

TEST_F(Launch, PreferencesOfTheVersionBeforeAreTakenOverWhole) {
    prefs().setInt("count", 7);
    prefs().setString("text", "seven");
    restart([&] { asOlderVersion(folder.path()); });
    EXPECT_EQ(prefs().getInt("count"), 7);
    EXPECT_EQ(prefs().getString("text"), "seven");
    EXPECT_FALSE(std::filesystem::exists(folder / platform::preferencesFile));

    prefs().setInt("count", 8);
    // The 8 must survive without an orderly quit, and the 7 taken over earlier must not come back
    // over it.
    crashAndRestart();
    EXPECT_EQ(prefs().getInt("count"), 8);
}

TEST_F(Launch, LostPreferencesCostAPlayerNeitherTheGameNorTheInstallRecord) {
    constexpr int olderVersion = 240;
    for (const auto& fault : preferencesFaults) {
        for (const bool played : {true, false}) {
            SCOPED_TRACE(fmt::format("{} preferences, {}", fault.name, played ? "played" : "never played"));
            reinstall();
            played ? startInGame() : startAtHome();
            const Json board = driver().state()["board"];
            // The board tells whether the setup worked: it has blocks exactly when the player has
            // played.
            ASSERT_EQ(board.isNull() || board.items().empty(), !played);
            // The version is kept in both the preferences and the profile. An old number in each
            // shows up any record that was made anew.
            prefs().setInt(PrefKeys::installVersion, olderVersion);
            profile().installVersion = olderVersion;
            const std::string installed = Utillites::installTime().format();
            // Three days later, an install time taken afresh could not equal the one noted above.
            skip(3 * 24 * 3600);

            restart([&] {
                // The order matters: the fault spoils the file that asOlderVersion() has just
                // written.
                asOlderVersion(folder.path());
                fault.apply(folder / platform::preferencesFile);
            });
            waitUntil([] { return isAt(SceneNames::home); });
            wait(1);
            // Of the six rounds only two stay silent, the empty and the missing file of a player
            // who never played and so lost nothing.
            EXPECT_EQ(shows("settings were damaged"), played || fault.isDamaged);
            if (!played) {
                EXPECT_FALSE(prefs().has(PrefKeys::TutorialState));
                continue;
            }
            EXPECT_EQ(Utillites::installTime().format(), installed);
            EXPECT_EQ(prefs().getInt(PrefKeys::installVersion), olderVersion);
            EXPECT_EQ(profile().installVersion, olderVersion);

            stage().loadScene(SceneNames::game);
            wait(2);
            EXPECT_EQ(driver().state()["board"], board);
            EXPECT_FALSE(shows("Skip"));
        }
    }
}

} // namespace
} // namespace zentiq
