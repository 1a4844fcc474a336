/*
 * Checks what stays on disk of preferences, files and sealed secrets after restarts, kills,
 * damaged files and writes that the system refuses. The tests write through the shared instances,
 * restart or crash the app with the fixture's helpers, and read again from the same folder. The
 * helpers here make the bad conditions: a file size limit of zero, a forked process killed while
 * it writes, and a database built in a temporary folder.
 */
#include "app/constants.h"
#include "engine/base/assets.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/sqlite_preferences.h"
#include "platform/key_storage.h"
#include "platform/save_file.h"
#include "support/game_test.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace zentiq::platform {
namespace {

/// While this lives, no file can be written to.
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops to zero. The hard limit stays, so the destructor can raise the
        // soft one again without privileges.
        const rlimit nothing{0, before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before);
        // Comes after the limit is back: with the old handler and a limit of zero, a write could
        // end the process.
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // A write past the limit raises SIGXFSZ, whose default action ends the process; ignored, it
    // lets the write fail with an error instead. As a member initializer this runs before the
    // constructor's body sets the limit.
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

using PreferencesTest = PlatformTest;
using FilesTest = PlatformTest;

TEST_F(PreferencesTest, EveryTypeComesBackAsItself) {
    // The length is given because the text holds a zero byte; its last byte is not valid UTF-8
    // either.
    const std::string text("12\0'; --\xFF", 9);
    prefs().setInt("int", INT32_MIN);
    prefs().setFloat("float", 3);
    prefs().setString("text", text);
    prefs().setDateTime("time", now());
    prefs().setInt("gone", 1);
    prefs().remove("gone");
    crashAndRestart();

    EXPECT_EQ(prefs().getInt("int"), INT32_MIN);
    EXPECT_EQ(prefs().getFloat("float"), 3);
    EXPECT_EQ(prefs().getString("text"), text);
    EXPECT_EQ(prefs().getDateTime("time"), now());
    EXPECT_FALSE(prefs().has("gone"));
    // A value stored as another type counts as absent: "float" holds 3, yet asked for as an int it
    // gives the fallback.
    EXPECT_EQ(prefs().getInt("float", -1), -1);
    EXPECT_EQ(prefs().getDateTime("text", now()), now());
}

/// Kills a process in the middle of counting up the preference "count", and gives a count that it had written.
int killWhileCounting(const std::string& folder, int atLeast) {
    std::array<int, 2> reports{};
    EXPECT_EQ(::pipe(reports.data()), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // An SQLite connection must not be carried across a fork, so the child opens its own on
        // the same folder.
        DataFolder files(folder);
        SaveFile saveFile(files, Constants::DatabaseName, [] { return engine::assets::read(Constants::DatabaseName); });
        SqlitePreferences preferences(saveFile, files);
        for (int count = 1;; ++count) {
            preferences.setInt("count", count);
            // Reported only once setInt has returned, so a count read from the pipe was written
            // before.
            if (::write(reports[1], &count, sizeof count) < 0)
                ::_exit(1);
        }
    }
    ::close(reports[1]);
    int written = 0;
    // The loop ends when read gives 0, which needs the write end closed in both processes: by the
    // parent above, and by the child's death. Counts sent before the kill took effect are still
    // read, so the result may be higher than `atLeast`.
    while (::read(reports[0], &written, sizeof written) > 0)
        if (written == atLeast)
            ::kill(child, SIGKILL);
    ::close(reports[0]);
    ::waitpid(child, nullptr, 0);
    return written;
}

TEST_F(PreferencesTest, WhatWasWrittenSurvivesAKill) {
    // The last is past the first checkpoint of the write-ahead log.
    for (const int writes : {1, 50, 1200}) {
        int written = 0;
        crashAndRestart([&] { written = killWhileCounting(folder.path(), writes); });
        EXPECT_GE(written, writes);
        EXPECT_GE(prefs().getInt("count"), written);
        // The child may die after writing a count and before reporting it: with 50 reported, both
        // 50 and 51 are right.
        EXPECT_LE(prefs().getInt("count"), written + 1);
    }
}

/// The file of an older version, which kept the preferences apart: the database of a test that wrote "stars".
std::string olderFile() {
    const TempFolder older;
    {
        // The inner scope closes the database before its bytes are read below.
        SQLite::Database database(older / preferencesFile, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        database.exec("CREATE TABLE Preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                      "INSERT INTO Preferences VALUES ('stars', 5)");
        // Big enough for its second page to be damaged.
        for (int row = 0; row < 100; ++row)
            database.exec(fmt::format("INSERT INTO Preferences VALUES ('padding{}', '{}')", row, std::string(80, 'p')));
    }
    return readWholeFile(older / preferencesFile).value();
}

TEST_F(PreferencesTest, ADamagedFileOfAnOlderVersionIsKeptAsideAndTheGameStartsAfresh) {
    // With 0 the whole file is overwritten; with 4096 the header stays readable and the damage
    // starts further in. The second round finds the copy kept by the first, so it has to take
    // another name.
    for (const auto& [intactBytes, keptAs] : {std::pair{0, ".damaged"}, {4096, ".damaged2"}}) {
        std::string damaged;
        restart([&, intact = intactBytes] {
            damaged = olderFile();
            std::fill(damaged.begin() + intact, damaged.end(), 'x');
            // As the version before would have found it: no preferences in the database yet.
            SQLite::Database(folder / Constants::DatabaseName, SQLite::OPEN_READWRITE)
                .exec("DROP TABLE IF EXISTS Preferences");
            replaceFile(folder / preferencesFile, damaged);
        });
        EXPECT_FALSE(prefs().has("stars"));
        EXPECT_TRUE(Files::instance().read(std::string(preferencesFile) + keptAs) == damaged);
    }
    prefs().setInt("stars", 6);
    restart();
    EXPECT_EQ(prefs().getInt("stars"), 6);
}

TEST_F(PreferencesTest, AnOlderFileGoesOnlyOnceTheSaveFileItselfHoldsItsValues) {
    restart([&] {
        const std::string older = olderFile();
        SQLite::Database(folder / Constants::DatabaseName, SQLite::OPEN_READWRITE)
            .exec("DROP TABLE IF EXISTS Preferences");
        replaceFile(folder / preferencesFile, older);
    });
    ASSERT_EQ(prefs().getInt("stars"), 5);
    // The older file is gone by now, so the 5 exists only in the save file and its log.
    ASSERT_FALSE(Files::instance().exists(preferencesFile));

    // A power loss may take the log's unsynced tail: the file as it stands, without its log, is what would be left.
    const TempFolder powerLoss;
    ASSERT_TRUE(replaceFile(powerLoss / "db.sqlite", readWholeFile(folder / Constants::DatabaseName).value()));
    SQLite::Database left(powerLoss / "db.sqlite", SQLite::OPEN_READONLY);
    EXPECT_EQ(left.execAndGet("SELECT value FROM Preferences WHERE key = 'stars'").getInt(), 5);
}

TEST_F(PreferencesTest, AChangeThatAFullDiskRefusedIsStoredOnceThereIsRoom) {
    prefs().setInt("stars", 1);
    {
        const FullDisk full;
        prefs().setInt("stars", 2);
    }
    EXPECT_EQ(prefs().getInt("stars"), 2);
    // Nothing here sets the value again after the refusal, so the 2 must reach the file between
    // the end of `full` and the reopening.
    restart();
    EXPECT_EQ(prefs().getInt("stars"), 2);
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldContentAndNoLitter) {
    Files& files = Files::instance();
    ASSERT_TRUE(files.write("Images/a.jpg", "old"));
    // The temporary lives to the end of the full expression, so the limit holds during the write
    // and is lifted before the result is checked.
    const bool written = (FullDisk{}, files.write("Images/a.jpg", "newer"));
    EXPECT_FALSE(written);

    const auto entries = files.list("Images");
    // A half-written file left behind would show up as a second entry.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(files.read(entries[0].name), "old");
    EXPECT_EQ(files.read(files.path(entries[0].name)), "old");
    EXPECT_TRUE(files.list("Nowhere").empty());
}

TEST_F(FilesTest, ASecretOpensOnlyUnalteredAndOnItsOwnInstall) {
    const std::string sealed = KeyStorage::instance().seal("token");
    // Sealing the same secret twice gives different texts, so sealed texts cannot be compared to
    // tell whether two secrets are equal.
    EXPECT_NE(sealed, KeyStorage::instance().seal("token"));
    struct stat key {};
    ASSERT_EQ(::stat((folder / "install.key").c_str(), &key), 0);
    EXPECT_EQ(key.st_mode & 0777, 0600u);

    restart();
    EXPECT_EQ(KeyStorage::instance().open(sealed), "token");
    std::string altered = sealed;
    // The character surely changes, whatever stood there: an 'A' becomes 'B', and everything else
    // becomes 'A'.
    altered[40] = altered[40] == 'A' ? 'B' : 'A';
    for (const std::string& text : {altered, sealed.substr(0, 8), std::string("token"), std::string()})
        EXPECT_FALSE(KeyStorage::instance().open(text)) << text;

    reinstall();
    EXPECT_FALSE(KeyStorage::instance().open(sealed));
}

} // namespace
} // namespace zentiq::platform
