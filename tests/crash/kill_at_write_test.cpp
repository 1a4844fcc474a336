#include "crash/driven_process.h"
#include "platform/file_io.h"
#include "support/temp_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zentiq {
namespace {

namespace fs = std::filesystem;

constexpr int killedStatus = 128 + SIGKILL;

class KillAtWrite : public testing::Test {
protected:
    KillAtWrite() { fs::create_directories(data); }

    /// Runs the Perl program in the folder with the library preloaded, and gives the exit status. Perl makes each
    /// change through the C library, in one process, as the game does.
    int run(std::string_view program, long killAt = 0) const {
        const std::string line =
            fmt::format("cd '{}' && LD_PRELOAD='{}/kill-at-write.so' KILL_AT_WRITE_DIR=. KILL_AT_WRITE_LOG='{}' "
                        "KILL_AT_WRITE_N={} KILL_AT_WRITE_IGNORE=server perl -e '{}' 2>/dev/null",
                        data, programFolder(), log, killAt, program);
        const int status = std::system(line.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<std::string> counted() const {
        std::vector<std::string> lines;
        std::ifstream file(log);
        for (std::string each; std::getline(file, each);)
            lines.push_back(each);
        return lines;
    }

    TempFolder folder;
    std::string data = folder / "data";
    std::string log = folder / "writes";
};

// Each kind of change, then the files that are not counted: one ignored by name and one outside the folder.
constexpr auto changes = R"(
    sub put { my ($name, $text) = @_; open(my $file, $name) or die; syswrite($file, $text); close($file); }
    put(">one", "a\n"); rename("one", "two"); put(">>two", "b\n"); truncate("two", 2);
    open(my $file, "+<two"); truncate($file, 1); close($file); mkdir("gone"); rmdir("gone"); unlink("two");
    put(">server.db", "c"); put(">../outside", "d");
)";

TEST_F(KillAtWrite, CountsEachChangeUnderItsFolderAndNothingElse) {
    ASSERT_EQ(run(changes), 0);
    EXPECT_THAT(counted(), testing::ElementsAre("1 write one", "2 rename two", "3 write two", "4 truncate64 two",
                                                "5 ftruncate64 two", "6 rmdir gone", "7 unlink two"));
}

TEST_F(KillAtWrite, KillsJustBeforeTheChosenChange) {
    EXPECT_EQ(run(changes, 4), killedStatus);
    EXPECT_EQ(platform::readWholeFile(data + "/two"), "a\nb\n") << "the third change is made, not the fourth";
    EXPECT_EQ(counted().size(), 4u);
}

} // namespace
} // namespace zentiq
