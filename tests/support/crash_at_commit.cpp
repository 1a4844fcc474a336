#include "support/crash_at_commit.h"

#include "platform/save_file.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace zentiq {
namespace {

namespace fs = std::filesystem;

int commitsLeft = 0;

// Called before anything of the transaction reaches the file.
int countDown(void*) {
    if (--commitsLeft == 0)
        ::raise(SIGKILL);
    return 0;
}

/// Whether the child was killed; one that got through `play` first ends there, without closing anything.
bool killedAtCommit(int nth, const std::function<void()>& play) {
    const pid_t child = ::fork();
    if (child == 0) {
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        const int partsBefore = result.total_part_count();
        commitsLeft = nth;
        sqlite3_commit_hook(platform::SaveFile::instance().database().getHandle(), countDown, nullptr);
        try {
            play();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // The child must not go on to the rest of the test.
        ::_exit(result.total_part_count() == partsBefore ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return true;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed on its way";
    return false;
}

} // namespace

// Each child starts from the same moment and writes what the one before did, and one commit more.
std::deque<TempFolder> foldersLeftByCrashes(const std::string& folder, const std::function<void()>& play) {
    std::deque<TempFolder> copies;
    for (bool killed = true; killed;) {
        killed = killedAtCommit(static_cast<int>(copies.size()) + 1, play);
        fs::copy(folder, copies.emplace_back().path(), fs::copy_options::recursive);
    }
    return copies;
}

void putBack(const TempFolder& copy, const std::string& folder) {
    fs::remove_all(folder);
    fs::copy(copy.path(), folder, fs::copy_options::recursive);
}

} // namespace zentiq
