/*
 * Exercises the saved game against a real SQLite file: what a save stores, how rereading,
 * upgrading and signing out treat it, and what happens when the file is damaged, unwritable or cut
 * off by a kill. DatabaseTest works on the database directly and restarts the application to prove
 * that data reached the file. The later suites play through scenes and check that a failed save is
 * told to the player while play goes on. Faults are confined to a scope or to the callback given
 * to restart, which works on the files while the game is closed, so the checks that follow
 * normally run against a healthy disk.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/event_bus.h"
#include "app/globals.h"
#include "app/records/record_json.h"
#include "app/scene_names.h"
#include "app/storage/connection.h"
#include "app/storage/database_manager.h"
#include "app/ui_globals.h"
#include "app/utillites.h"
#include "core/game_core.h"
#include "engine/scene/stage.h"
#include "main/application.h"
#include "platform/files.h"
#include "support/file_modes.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "support/play_test.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace zentiq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DatabaseTest : public GameTest {
protected:
    // Each test starts with a player's profile already set up, so the stored row and the one in
    // memory both exist.
    DatabaseTest() { app().setupUserProfile(); }

    static platform::Files& files() { return platform::Files::instance(); }
    static UserProfile stored() { return database().GetUserProfile().value(); }
    static void save() { database().SaveUserProfile(profile()); }
    static void sql(const std::string& statement) { database().ExecuteSql(statement); }
    static std::string value(const std::string& query) { return database().RunSql(query).at(0); }

    /// Runs in a process of its own until it is killed, acknowledging each save on `pipe`.
    [[noreturn]] void saveForever(int pipe) {
        // A SQLite connection must not be carried across a fork, so the child builds an
        // application of its own instead of using anything the parent had open.
        Application child(options);
        child.startServices();
        app().setupUserProfile();
        for (;;) {
            // Score and saved game are both derived from the star count, so a row mixing two saves
            // would contradict itself. The 20,000 characters make a save span several database
            // pages, which gives a kill something to cut in half.
            const int number = ++profile().stars;
            profile().score = std::to_string(number);
            profile().savedGame.assign(20'000, static_cast<char>('0' + number % 10));
            save();
            // The number is sent after the save has returned, so the file may be one save ahead of
            // the acknowledgements but never behind them. On failure _exit ends the child without
            // running the cleanup and test code inherited from the parent.
            if (write(pipe, &number, sizeof number) < 0)
                _exit(1);
        }
    }

    /// Returns the last save that the killed process had acknowledged.
    int killAfterSaves(int count) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0)
            saveForever(ends[1]);
        // While the parent held this end open, read would never report the end of the pipe after
        // the child's death, and the loop below would hang.
        close(ends[1]);
        int acknowledged = 0;
        // Reading goes on after the kill to collect acknowledgements still waiting in the pipe. By
        // then count is below zero, so the signal is sent once.
        while (read(ends[0], &acknowledged, sizeof acknowledged) > 0) {
            if (--count == 0) {
                // A pause of 0 to 399 microseconds moves the kill to different points of the next
                // save; an acknowledged 301, for example, gives 11137 % 400 = 337.
                usleep(acknowledged * 37 % 400);
                kill(child, SIGKILL);
            }
        }
        waitpid(child, nullptr, 0);
        close(ends[0]);
        // A count still above zero means that the pipe closed before the kill was reached.
        EXPECT_LE(count, 0) << "the process died by itself";
        return acknowledged;
    }
};

TEST_F(DatabaseTest, PackagedContentMakesAPlayableGame) {
    EXPECT_EQ(database().GetDatabaseVersion(), Constants::DatabaseVersion);
    // The milestones must have no gap, since value() throws on a missing row, and the cost may
    // stay level but never fall from one to the next.
    for (int exp = 9, lastCost = 1; exp <= Constants::infinityExp; ++exp) {
        const auto row = database().GetMileStoneDefById(exp).value();
        ASSERT_GE(row.duCost, lastCost) << exp;
        ASSERT_NE(row.offerMsg, "") << exp;
        lastCost = row.duCost;
    }
    for (const int type : {0, 40, 43, 50, 80, 81, 105, 109, 113, 117, 201, 600, 810, 1200})
        EXPECT_TRUE(app().isFeatureAvailable(type)) << type;

    const auto rewards = parseList<RewardDef>(app().GetFeaturesConfig(FeaturesTypes::RewardDef)->tag1);
    ASSERT_EQ(rewards.size(), 2u);
    // The three characters after the plus sign are compared with the hints granted, so a message
    // promising +150 must belong to a reward of 150.
    for (const auto& reward : rewards)
        EXPECT_EQ(reward.msg.substr(reward.msg.find('+') + 1, 3), std::to_string(reward.hints));
}

TEST_F(DatabaseTest, EveryProfileFieldSurvivesARestart) {
    auto json = toJson(profile());
    int next = 1000;
    // Each integer gets a number of its own, from 1001 up, and each text starts with its own key,
    // so two swapped columns would show. The quote and the statement in the text would break any
    // SQL that pasted values in instead of binding them. The loop walks a copy because it changes
    // json as it goes.
    for (const auto& [key, member] : Json::Object(json.members()))
        json.set(key, member.isInteger() ? Json(++next) : Json(key + " '); DROP TABLE UserProfile; -- 名"));
    database().SyncUserDetailAsPerCloudProfile(fromJson<UserProfile>(json));
    EXPECT_EQ(value("SELECT count(*) FROM UserProfile"), "1");

    // The old application has to be gone first; assigning directly would build the new one while
    // the old still had the database open.
    application.reset();
    application = std::make_unique<Application>(options);
    const Globals freshGlobals;
    EXPECT_EQ(toJson(DatabaseManager().GetUserProfile().value()), json);
}

TEST_F(DatabaseTest, SavingMovesTheAdCountsOnceAndFillsInTheDailyReward) {
    globals().bnr = 2;
    globals().ints = 1;
    globals().rv = 3;
    profile().drCount = 7;
    profile().lastDRAvailedDT.clear();
    save();
    // The second save has nothing left to add. If the first had not cleared the counts, the row
    // would hold 4, 2 and 6.
    save();
    const auto row = stored();
    // With no date for the last daily reward, the save resets the count of 7 to 0 and fills in
    // 20010101 as the last reward's id.
    EXPECT_THAT((std::array{row.bnr, row.ints, row.rv, row.drCount, row.lastDRAvailedID}),
                ElementsAre(2, 1, 3, 0, 20010101));
}

TEST_F(DatabaseTest, RereadingKeepsOnlyTheSamePlayersUnsavedProgress) {
    UserProfile backendCopy = profile();
    backendCopy.stars = 9999;
    // These values exist in memory alone, so they are what a plain reread of the row would lose.
    profile().score = profile().maxScore = "4096";
    profile().exp = profile().maxExp = 11;
    database().UpdateUserProfile(backendCopy);
    app().userSessionStarts();
    EXPECT_EQ(profile().score + " " + profile().maxScore, "4096 4096");
    // Stars remain at the player's own 300; the 9999 from the backend copy does not come through.
    EXPECT_THAT((std::array{profile().exp, profile().maxExp, profile().stars}), ElementsAre(11, 11, 300));

    // The stored row now belongs to someone other than the player in memory, so the unsaved exp of
    // 11 must not be carried over to it.
    sql("UPDATE UserProfile SET userId = 'somebody else'");
    app().setupUserProfile();
    EXPECT_EQ(profile().exp, 0);
}

TEST_F(DatabaseTest, TokensAndTheAppleIdAreNeverStoredInTheClear) {
    profile().fbAccessToken = "secret-token";
    profile().pushDeviceToken = "secret-push";
    profile().emailId = "secret-apple";
    save();
    // Saving must leave the values in memory readable, since the running game goes on using them.
    EXPECT_EQ(profile().fbAccessToken, "secret-token");
    EXPECT_EQ(profile().pushDeviceToken, "secret-push");
    EXPECT_EQ(profile().emailId, "secret-apple");
    // All three values share the prefix "secret-", so one search per file covers them, including
    // any log that SQLite keeps beside the database.
    for (const auto& file : files().list(""))
        EXPECT_EQ(files().read(file.name)->find("secret-"), std::string::npos) << file.name;

    // A stored token that has lost its last four characters can no longer be decoded and reads as
    // absent, not as garbage.
    sql("UPDATE UserProfile SET fbAccessToken = substr(fbAccessToken, 1, length(fbAccessToken) - 4)");
    EXPECT_EQ(stored().fbAccessToken, std::nullopt);

    // A token stored as plain text is still accepted when read, and the next update writes it back
    // in the protected form.
    sql("UPDATE UserProfile SET fbAccessToken = 'older-token'");
    database().UpdateUserProfile({});
    EXPECT_EQ(profile().fbAccessToken, "older-token");
    EXPECT_NE(value("SELECT fbAccessToken FROM UserProfile"), "older-token");
}

TEST_F(DatabaseTest, KillingTheGameDuringSavesLeavesAWholeProfile) {
    for (const int saves : {1, 2, 5, 17, 60, 250}) {
        int acknowledged = 0;
        restart([&] { acknowledged = killAfterSaves(saves); });
        const auto row = stored();
        // The kill can land after a save is complete but before its acknowledgement, so the row
        // may be one ahead. Whichever number it holds, score and saved game must match it.
        EXPECT_THAT(row.stars, testing::AnyOf(acknowledged, acknowledged + 1));
        EXPECT_EQ(row.score, std::to_string(row.stars));
        EXPECT_TRUE(row.savedGame == std::string(20'000, static_cast<char>('0' + row.stars % 10)));
    }
}

TEST_F(DatabaseTest, AFullDiskLeavesTheLastGoodSaveAndTheGameGoesOn) {
    UserProfile changed = profile();
    changed.stars = 500;
    globals().rv = 1;
    {
        const FullDisk fullDisk;
        // Updating the profile copes with the failure itself, whereas syncing from the cloud
        // passes it on as a StorageError.
        app().updateUserProfile(changed, false);
        EXPECT_THROW(database().SyncUserDetailAsPerCloudProfile({{.userId = "cloud"}}), StorageError);
    }
    EXPECT_EQ(stored().userId, changed.userId);
    EXPECT_EQ(stored().stars, 300);

    // The refused change is still in memory, so saving the current profile again stores the 500
    // stars. The ad count must also have outlived the failed save, and be added once.
    app().updateUserProfile(profile(), false);
    EXPECT_EQ(stored().stars, 500);
    EXPECT_EQ(stored().rv, 1);
}

TEST_F(DatabaseTest, AnActionWhoseTransactionTheDiskRolledBackLandsNoneOfItsWrites) {
    sql("CREATE TABLE Filler (bytes BLOB)");
    // The writes inside the action belong together: either all of them land or none does.
    const bool stored = app().tryStore([] {
        database().SaveFeaturesConfig({.type = 4242});
        {
            // More than the page cache holds, so that SQLite spills to the log, fails, and rolls the whole back.
            const FullDisk fullDisk;
            // Forty rows of 100,000 bytes make about 4 MB. Random bytes are stored at full size.
            for (int row = 0; row < 40; ++row)
                sql("INSERT INTO Filler VALUES (randomblob(100000))");
        }
        // SQLite's rollback ends the transaction, so a write made after it could commit on its
        // own. Row 4343 shows that it does not.
        database().SaveFeaturesConfig({.type = 4343});
    });
    EXPECT_FALSE(stored);
    EXPECT_EQ(value("SELECT count(*) FROM FeaturesConfig WHERE type IN (4242, 4343)"), "0");
    EXPECT_EQ(value("SELECT count(*) FROM Filler"), "0");
}

// SQLite keeps the schema format in its file header as four big-endian bytes at this offset and
// knows the values 1 to 4. The bytes written below read as 9, and their length is given because a
// plain string would end at the first zero.
constexpr std::streamoff schemaFormatOffset = 44;

TEST_F(DatabaseTest, ADamagedFileIsKeptAsideAndTheGameStartsAfresh) {
    const std::string path = files().path(Constants::DatabaseName);
    // Opening with ofstream empties the file before writing, while fstream keeps the contents, so
    // the last two damages overwrite just the bytes at the offset they seek to.
    const std::function<void()> damages[] = {
        [&] { std::ofstream(path) << "this is no database, though it is long enough to have a header"; },
        [&] { std::filesystem::resize_file(path, 0); },
        [&] { std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2); },
        [&] { std::fstream(path).seekp(4 * 4096) << std::string(4096, 'x'); },
        // The header's schema format, made one that no version can read.
        [&] { std::fstream(path).seekp(schemaFormatOffset) << std::string("\0\0\0\x09", 4); },
    };
    for (int keptAside = 0; const auto& damage : damages) {
        const std::string before = profile().userId;
        restart(damage);
        app().setupUserProfile();
        // A different user id shows that a new player was set up and nothing was salvaged from the
        // damaged file.
        EXPECT_NE(profile().userId, before);
        EXPECT_TRUE(database().GetMileStoneDefById(Constants::infinityExp));
        const auto isKept = [](const auto& file) { return file.name.find("db.sqlite.damaged") != std::string::npos; };
        // The count grows by one per damage, so a copy set aside earlier must not be overwritten
        // by the next.
        EXPECT_EQ(std::ranges::count_if(files().list(""), isKept), ++keptAside);
    }
}

/// What can stand where the saved game belongs, made from the whole file at `saved`.
struct SavedGamePlace {
    const char* name;
    // The whole file has already been moved to `saved` when this is called, which leaves `place`
    // free for whatever is put there.
    std::function<void(const std::string& place, const std::string& saved)> make;
    /// What the one line says when the game cannot start; empty when it plays on.
    std::string_view says;
};

// Three of these must stop the launch with a message. The last must play on, because the link
// leads to an intact file.
const SavedGamePlace savedGamePlaces[] = {
    {"a link to a drive that is not mounted",
     [](const std::string& place, const std::string&) {
         std::filesystem::create_symlink("/media/none/db.sqlite", place);
     },
     "is a link to /media/none/db.sqlite, which is not there"},
    {"a link to a damaged file",
     [](const std::string& place, const std::string& saved) {
         std::ofstream(saved + ".bad") << "this is no database, though it is long enough to have a header";
         std::filesystem::create_symlink(saved + ".bad", place);
     },
     "which the game leaves as it is"},
    {"a folder", [](const std::string& place, const std::string&) { std::filesystem::create_directory(place); },
     "Cannot open the saved game"},
    {"a link to the whole file",
     [](const std::string& place, const std::string& saved) { std::filesystem::create_symlink(saved, place); }, ""},
};

TEST_F(DatabaseTest, ASavedGameThatCannotBeOpenedIsNeverReplaced) {
    profile().stars = 777;
    save();
    const std::string place = folder / Constants::DatabaseName;
    const TempFolder elsewhere;
    const std::string saved = elsewhere / Constants::DatabaseName;
    for (const auto& [name, make, says] : savedGamePlaces) {
        SCOPED_TRACE(name);
        std::string failure;
        // A launch that cannot open the saved game throws out of restart, and the message is kept
        // for comparison with what the case expects.
        try {
            restart([&] {
                std::filesystem::rename(place, saved);
                make(place, saved);
            });
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }
        if (says.empty())
            EXPECT_EQ(failure, "");
        else
            EXPECT_THAT(failure, HasSubstr(std::string(says)));
        // symlink_status looks at the link itself; status would follow it and report the whole
        // file behind it as a regular one.
        const auto kind = std::filesystem::symlink_status(place).type();
        EXPECT_NE(kind, std::filesystem::file_type::regular) << "what stood there stays";
        EXPECT_FALSE(std::filesystem::exists(place + ".damaged"));
        if (says.empty()) {
            app().setupUserProfile();
            EXPECT_EQ(profile().stars, 777);
            profile().stars = 778;
            save();
            // The application is closed before the file is opened directly. Finding 778 in the
            // moved file proves that the save went through the link and did not replace it.
            application.reset();
            EXPECT_EQ(SQLite::Database(saved).execAndGet("SELECT stars FROM UserProfile").getInt(), 778);
        }

        // The original file is put back for the next case with the game closed. Removing a link
        // leaves its target alone, and after the case that played on this second reset does
        // nothing.
        application.reset();
        std::filesystem::remove(place);
        std::filesystem::rename(saved, place);
        application = std::make_unique<Application>(options);
        launch();
        app().setupUserProfile();
        // The stars are 777 until the case that plays on stores 778, so the check allows for both.
        EXPECT_GE(profile().stars, 777);
    }
}

TEST_F(DatabaseTest, AnOldDatabaseIsUpgradedWithoutLosingProgress) {
    profile().stars = 777;
    profile().du = 4;
    save();
    prefs().setString("dailyQuestDt", "1");
    database().SaveFeaturesConfig({.type = 4242});
    // Makes the file look old by removing a column and a milestone, altering live values and
    // setting the version to 0, so that the next launch upgrades it.
    sql("ALTER TABLE UserProfile DROP COLUMN avatar;"
        "UPDATE MilestoneDef SET offers = 2, reward = 1, duCost = 5;"
        "UPDATE MilestoneDef SET status = -100 WHERE blockExp = 10;"
        "DELETE FROM MilestoneDef WHERE blockExp = 30;"
        "PRAGMA user_version = 0");
    restart();

    EXPECT_EQ(database().GetDatabaseVersion(), 1);
    // Stars survive, the du of 4 is reset to 0, and the dropped avatar column is back with 0.
    EXPECT_EQ(value("SELECT stars || ' ' || du || ' ' || avatar FROM UserProfile"), "777 0 0");
    EXPECT_NE(prefs().getString("dailyQuestDt"), "1");
    // The upgrade takes the reward of 40 from the packaged content but keeps the live offers and
    // cost; before it the row read 2, 1 and 5.
    EXPECT_EQ(value("SELECT offers || ' ' || reward || ' ' || duCost FROM MilestoneDef WHERE blockExp = 20"), "2 40 5");
    // Milestone 10 stays switched off and the deleted 30 comes back, while configuration row 4242,
    // which the package lacks, is dropped.
    EXPECT_FALSE(database().GetMileStoneDefById(10));
    EXPECT_TRUE(database().GetMileStoneDefById(30));
    EXPECT_FALSE(database().GetFeaturesConfig(4242));
    EXPECT_TRUE(app().isFeatureAvailable(FeaturesTypes::DAILY_QUEST));
}

TEST_F(DatabaseTest, AnUpgradeWithoutPackagedConfigurationKeepsTheLiveRows) {
    database().SaveFeaturesConfig({.type = 4242});
    sql("PRAGMA user_version = 0");
    const std::string packaged = files().path(globals().AppVersion + ".sqlite");
    // The packaged database is emptied of configuration while the game is closed, so the upgrade
    // has nothing to replace the live rows with. Row 4242 must then stay, unlike in an ordinary
    // upgrade.
    restart([&] { Connection(packaged).execute("DELETE FROM FeaturesConfig"); });
    EXPECT_EQ(database().GetDatabaseVersion(), 1);
    EXPECT_TRUE(database().GetFeaturesConfig(4242));
}

TEST_F(DatabaseTest, SignInMakesScheduledCallsDueOnceTheCacheIsReloaded) {
    const DateTime ran(2026, 3, 4, 9, 0, 0);
    database().SaveFeaturesConfig({.type = FeaturesTypes::FeaturesConfig, .dt = ran});
    database().CleanLocalDataBaseOnFBLogin();
    // The sign-in changes the stored row, but lookups still answer from the cache. Saving another
    // row reloads it, and the empty date then makes the call due.
    EXPECT_EQ(database().GetFeaturesConfig(FeaturesTypes::FeaturesConfig)->dt, ran);
    database().SaveFeaturesConfig({.type = 4242});
    EXPECT_EQ(database().GetFeaturesConfig(FeaturesTypes::FeaturesConfig)->dt, DateTime());
}

TEST_F(DatabaseTest, StoredStatementsRunInOrderAndReachNoOtherFile) {
    const std::string other = files().path("other.sqlite");
    // The first and last statements together must give 10 * 2 = 20. The attached file and the
    // vacuum must be refused, also when the path is an expression instead of a literal. The
    // failing statement has to be rolled back: its 0 would make the result 0, and a transaction
    // left open would make the next BEGIN fail. The last one leaves out COMMIT and still has to
    // land.
    const std::string statements[] = {
        "UPDATE UserProfile SET stars = 10",
        "ATTACH '" + other + "' AS other; CREATE TABLE other.t (x)",
        "ATTACH '" + other + "' || '' AS other; CREATE TABLE other.t (x)",
        "VACUUM INTO '" + other + "'",
        "BEGIN; UPDATE UserProfile SET stars = 0; nonsense",
        "BEGIN; UPDATE UserProfile SET stars = stars * 2",
    };
    for (int order = 0; const auto& text : statements) {
        const std::string id = std::to_string(++order);
        database().SaveSqlsDef({.id = id, .sqlOrder = id, .sqlText = text, .status = Status::YES});
    }
    // A row whose status is NO is skipped; if it ran, no profile would be left to read.
    database().SaveSqlsDef({.id = "off", .sqlOrder = "9", .sqlText = "DELETE FROM UserProfile", .status = Status::NO});
    app().runSqls();
    EXPECT_EQ(value("SELECT stars FROM UserProfile"), "20");
    EXPECT_FALSE(files().exists(other));
}

TEST_F(DatabaseTest, LookupsRespectVersionsAndStatus) {
    // The minimum version is inclusive: 251 is found and 252 is not. The hidden row also stays out
    // of the search for the latest timestamp, although it is the newer of the two.
    database().SaveFeaturesConfig({.type = 1, .updatedAt = "2026-03-05 09:00:00", .minVersion = 251});
    database().SaveFeaturesConfig({.type = 2, .updatedAt = "2026-03-05 11:00:00", .minVersion = 252});
    EXPECT_TRUE(database().GetFeaturesConfig(1));
    EXPECT_FALSE(database().GetFeaturesConfig(2));
    EXPECT_EQ(database().GetFeaturesConfigMaxTs().value().type, 1);

    sql("INSERT INTO AppVersions (ver, os, isFUReq) VALUES ('1.0.4', 'android', -100), ('1.0.6', 'android', -100), "
        "('1.1.0', 'android', 100), ('1.2.0', 'ios', -100)");
    // Version 1.0.4 is older, 1.1.0 has the other isFUReq value and 1.2.0 is for another system,
    // which leaves 1.0.6 as the only answer.
    EXPECT_EQ(database().GetNewAppVersion("1.0.5").value().ver, "1.0.6");
    EXPECT_FALSE(database().GetNewAppVersion("1.0.6"));
    EXPECT_EQ(database().GetAppVersionByVer("1.1.0").value().isFUReq, 100);
    // The text is compared as a value. Pasted into the query, its quotes would make the condition
    // true for every row.
    EXPECT_FALSE(database().GetAppVersionByVer("' OR ''='"));

    // A status of 0 takes milestone 12 out of the sequence, so the one after 11 is 13.
    database().SaveMileStone({.blockExp = 12, .status = 0});
    database().UnlockNextMileStone(11);
    EXPECT_EQ(database().GetNextMileStoneDef(11).value().blockExp, 13);
    EXPECT_EQ(database().GetSecondLastMileStoneDefById(12).value().availed, 1);
}

TEST_F(DatabaseTest, TheDailyRewardLadderFollowsTheProfile) {
    const auto day = [](int number) {
        return DailyRewardDef{.id = 20260300 + number, .monthNo = 3, .year = 2026, .itemOrder = number};
    };
    // The rows are saved out of order to show that the month comes back sorted. Their ids end in
    // the day, so day 3 is 20260303.
    database().SaveDailyRewardDef({day(3), day(1), day(2)});
    profile().lastDRAvailedID = day(2).id;
    profile().lastDRAvailedDT = "2026-03-03 23:59:59";
    database().UpdateDailyRewardsWithAsUserProfile();
    // The last reward was taken one second before midnight and belongs to yesterday. Days 1 and 2
    // are marked as taken up to the profile's last id, and none counts for today.
    EXPECT_FALSE(database().GetAvailedDailyRewardToday());

    auto month = database().GetDailyRewardForMonth(2026, 3);
    ASSERT_EQ(month.size(), 3u);
    EXPECT_THAT((std::array{month[0].isAvailed, month[1].isAvailed, month[2].isAvailed}), ElementsAre(100, 100, 0));
    // Midnight itself already belongs to the new day, so this reward counts as today's.
    month[2].availedDt = "2026-03-04 00:00:00";
    database().UpdateDailyRewardDef(month[2]);
    EXPECT_EQ(database().GetAvailedDailyRewardToday().value().id, day(3).id);
}

TEST_F(DatabaseTest, SigningOutForgetsThePlayerButNotTheDevice) {
    for (const auto& [key, number] : {std::pair{"music", 1}, {"themeId", 703}, {"TutorialState", 10}, {"CCPA", 100}})
        prefs().setInt(key, number);
    const DateTime installed = now().addDays(-9);
    prefs().setDateTime("installDt", installed);
    database().UnlockNextMileStone(9);
    database().CleanLocalDataBaseOnFBLogout();

    EXPECT_FALSE(database().GetUserProfile());
    EXPECT_EQ(database().GetMileStoneDefById(10).value().offers, 0);
    // A result of -1 means that the key is no longer stored. Sound, theme and tutorial settings
    // stay, while CCPA is cleared.
    const auto pref = [](const char* key) { return prefs().getInt(key, -1); };
    EXPECT_THAT((std::array{pref("music"), pref("themeId"), pref("TutorialState"), pref("PrivacyDone"), pref("CCPA"),
                            pref("RewardOnShare")}),
                ElementsAre(1, 703, 10, 100, -1, -1));
    EXPECT_EQ(Utillites::installTime(), installed);
}

TEST_F(DatabaseTest, RemovedDataDoesNotComeBackWithALateSave) {
    const std::string removed = profile().userId;
    database().SaveFeaturesConfig({.type = 202603});
    database().cleanUpDB();
    // The profile in memory still describes the removed player, and saving it now must not bring
    // the row back.
    app().updateUserProfile(profile(), true);
    restart();
    app().setupUserProfile();
    EXPECT_NE(profile().userId, removed);
    EXPECT_FALSE(database().GetFeaturesConfig(202603));
}

/// A way to keep saves from reaching the file, and the reason the player is given.
struct SaveFault {
    // GoogleTest builds the test's name from this, so it may hold letters and digits but no
    // spaces.
    const char* name;
    std::string_view cause;
    /// A file that may not be written is found when the game opens it; a disk fills up at any time.
    bool whileClosed;
    /// Written by an older version, so that the launch would upgrade it.
    bool older = false;
};

class SaveFailureTest : public PlayTest, public testing::WithParamInterface<SaveFault> {
protected:
    void breakSaving() {
        // The version has to be changed first, because the next step can take away the permission
        // to write.
        if (GetParam().older)
            SQLite::Database(database(), SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 0");
        if (GetParam().whileClosed)
            std::filesystem::permissions(database(), std::filesystem::perms::owner_read);
        else
            fullDisk.emplace();
    }
    void mendSaving() {
        fullDisk.reset();
        // Its log and index files were made as read-only as the database.
        for (const char* suffix : {"", "-wal", "-shm"})
            if (std::filesystem::exists(database() + suffix))
                std::filesystem::permissions(database() + suffix, std::filesystem::perms::owner_write,
                                             std::filesystem::perm_options::add |
                                                 std::filesystem::perm_options::nofollow);
    }
    // This hides the function of the same name inside the class, which is why storedGame and the
    // tests spell out the namespace.
    std::string database() const { return folder / Constants::DatabaseName; }
    static std::string storedGame() { return zentiq::database().GetUserProfile().value().savedGame; }
    static bool isTold() { return isOpen(ScreenType::InfoDialogSmall); }

    // Being optional, the full disk can begin and end in the middle of a test instead of lasting
    // for a whole scope.
    std::optional<FullDisk> fullDisk;
};

using SaveFailureReloadTest = PlayTest;

TEST_P(SaveFailureTest, TheFirstFailedSaveIsToldAndTheLastGoodOneStays) {
    // Root writes any file whatever its mode, as no player's game can.
    if (GetParam().whileClosed && overridesFileModes()) {
        // Run by a user who ignores file modes, the read-only cases would see no failure, so they
        // are repeated where modes count and judged by the exit code.
        EXPECT_EQ(rerunHeedingFileModes(), 0);
        return;
    }
    startInGame();
    gameCore().saveGame(false);
    const std::string saved = storedGame();
    ASSERT_NE(saved, "");

    if (GetParam().whileClosed) {
        // The launch saves before any screen can show it, so Home tells it.
        restart([&] { breakSaving(); });
        waitUntil([] { return stage().sceneName() == SceneNames::home; });
        wait(1);
        ASSERT_TRUE(isTold());
        EXPECT_TRUE(shows(GetParam().cause)) << testing::PrintToString(inspect::texts());
        tap("onBtnOk");
        stage().loadScene(SceneNames::game);
        wait(2);
    } else {
        breakSaving();
        wait(1);
        gameCore().saveGame(false);
        wait(1);
        ASSERT_TRUE(isTold());
        EXPECT_TRUE(shows(GetParam().cause)) << testing::PrintToString(inspect::texts());
        tap("onBtnOk");
        wait(1);
    }

    gameCore().saveGame(false);
    EXPECT_FALSE(isTold()) << "only the first failure of a run is told";
    // The game in memory has moved on while the file still holds the last save that succeeded.
    EXPECT_NE(profile().savedGame, saved);
    EXPECT_EQ(storedGame(), saved);

    mendSaving();
    // A file found to be unwritable when it was opened must be opened again after its permissions
    // are mended. A disk with room again needs no restart.
    if (GetParam().whileClosed)
        restart();
    const int stars = ++profile().stars;
    app().updateUserProfile(profile(), false);
    EXPECT_EQ(zentiq::database().GetUserProfile()->stars, stars);
    EXPECT_FALSE(isTold());
}

// The long-stay reload saves on its way out, so the first failure is met just as the scene goes.
TEST_F(SaveFailureReloadTest, AFailureMetAsTheSceneGoesIsToldInTheNextOne) {
    startInGame();
    gameCore().saveGame(false);
    // The disk stays full until the test ends, so the silence checked at the end is not due to
    // saves working again.
    const FullDisk fullDisk;
    const Handle<GameCore> firstBoard = &gameCore();
    // One second past 14 minutes, 841 seconds in all, makes the stay in the scene long enough for
    // the reload.
    setNow(uiGlobals().sceneLoadTime.addSeconds(14 * 60 + 1));
    // What the ad layer says when a break's interstitial is dismissed.
    EventBusManager::publishEvent(EvtType::GoesToBGEarly);
    // The scene has the same name before and after the reload, so the wait also needs the first
    // board to be gone.
    waitUntil([&] { return !firstBoard && stage().sceneName() == SceneNames::game; });
    waitUntil([] { return isOpen(ScreenType::InfoDialogSmall); }, 3);
    wait(1);
    EXPECT_TRUE(shows("the device's storage is full")) << testing::PrintToString(inspect::texts());
    tap("onBtnOk");
    wait(1);
    stage().loadScene(SceneNames::game);
    wait(3);
    EXPECT_FALSE(isOpen(ScreenType::InfoDialogSmall)) << "once read, it is not told again";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFailureTest,
    testing::Values(SaveFault{"FullDisk", "the device's storage is full", false},
                    SaveFault{"ReadOnlyFile", "the game is not allowed to write its save file", true},
                    SaveFault{"ReadOnlyOlderFile", "the game is not allowed to write its save file", true, true}),
    [](const auto& info) { return info.param.name; });

/// A tap that saves and then opens a screen.
struct SavingTap {
    const char* scene;
    const char* button;
    const char* screen;
    std::function<void()> prepare = [] {};

    // GoogleTest uses this to describe a failing case, which would otherwise be printed as raw
    // bytes.
    friend void PrintTo(const SavingTap& tap, std::ostream* out) { *out << tap.scene << " " << tap.button; }
};

class SavingTapTest : public PlayTest, public testing::WithParamInterface<SavingTap> {};

TEST_P(SavingTapTest, AFailedSaveIsToldOverTheScreenThatTheSameTapOpens) {
    startInGame();
    if (GetParam().scene != stage().sceneName()) {
        stage().loadScene(GetParam().scene);
        wait(2);
    }
    // The preparation comes first because the button may depend on it, and with the disk still
    // working.
    GetParam().prepare();
    waitUntil([] { return canTap(GetParam().button); });
    wait(1);
    {
        // The disk is full just for the tap, so the failure reported below comes from the save
        // that the tap itself made.
        const FullDisk fullDisk;
        driver().tap(GetParam().button);
    }
    wait(0.1);
    // The order matters: the screen opened by the tap comes first and the message lies over it,
    // where the player can see it.
    EXPECT_THAT(screens(), testing::ElementsAre(GetParam().screen, "InfoDialogSmall"));
    EXPECT_TRUE(shows("the device's storage is full")) << testing::PrintToString(inspect::texts());
}

// A player with a name of their own, whom the leaderboard does not ask for one.
void named() {
    profile().firstName = "Ada";
}

// With no stars left, tapping the power-up leads to the shop.
INSTANTIATE_TEST_SUITE_P(Taps, SavingTapTest,
                         testing::Values(SavingTap{SceneNames::home, "onBtnProfileClick", "Profile"},
                                         SavingTap{SceneNames::home, "onBtnLeaderboardIconClick", "LeaderBoard", named},
                                         SavingTap{SceneNames::game, "onBtnLeaderboardClick", "LeaderBoard", named},
                                         SavingTap{SceneNames::game, "onBtnPowerUpDestroy", "ShopManager",
                                                   [] { profile().stars = 0; }}),
                         [](const auto& info) { return std::string(info.param.scene) + info.param.button; });

/// A write that play goes on without, made as the player's path makes it, on what `prepare` stored.
struct PlayerWrite {
    const char* name;
    std::function<void()> write;
    std::function<void()> prepare = [] {};

    friend void PrintTo(const PlayerWrite& write, std::ostream* out) { *out << write.name; }
};

class PlayerWriteTest : public PlayTest, public testing::WithParamInterface<PlayerWrite> {};

TEST_P(PlayerWriteTest, FailsAsASaveDoesAndPlayGoesOn) {
    startInGame();
    // Whatever the case depends on is stored while the disk still works, so the write under test
    // is the one that fails.
    GetParam().prepare();
    {
        const FullDisk fullDisk;
        GetParam().write();
        wait(1);
    }
    EXPECT_TRUE(isOpen(ScreenType::InfoDialogSmall));
    EXPECT_TRUE(shows("the device's storage is full")) << testing::PrintToString(inspect::texts());
}

MilestoneDef firstMilestone() {
    // Searching from 0 gives the lowest milestone, and value() throws if the packaged content has
    // none.
    return database().GetNextMileStoneDef(0).value();
}

const DailyRewardDef firstOfMarch{.id = 20260301, .monthNo = 3, .year = 2026, .itemOrder = 1, .itemQty = 25};

// Two writes need something stored beforehand: the game over follows a milestone already offered,
// and the daily reward must have its row before it can be marked as taken.
INSTANTIATE_TEST_SUITE_P(
    Writes, PlayerWriteTest,
    testing::Values(PlayerWrite{"GameOver", [] { app().GameOver(0, true); },
                                [] { app().MileStoneOffered(firstMilestone(), false); }},
                    PlayerWrite{"DoubleUpTaken", [] { app().MileStoneOffered(firstMilestone(), true); }},
                    PlayerWrite{"HeadStartBought", [] { app().StartUpPowerUpUsed(10, firstMilestone().blockExp); }},
                    PlayerWrite{"DailyRewardTaken", [] { app().GiveDailyReward(firstOfMarch, false); },
                                [] { database().SaveDailyRewardDef({firstOfMarch}); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zentiq
