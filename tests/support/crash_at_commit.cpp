#include "support/crash_at_commit.h"

#include "platform/save_file.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace zentiq {
namespace {

int commitsLeft = 0;

// Called before anything of the transaction reaches the file.
int countDown(void*) {
    if (--commitsLeft == 0)
        ::raise(SIGKILL);
    return 0;
}

} // namespace

ChildEnd playUntilCommit(int nth, const std::function<void()>& play) {
    const pid_t child = ::fork();
    if (child == 0) {
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        const int partsBefore = result.total_part_count();
        commitsLeft = nth;
        sqlite3_commit_hook(platform::SaveFile::instance().database().getHandle(), countDown, nullptr);
        play();
        ::_exit(result.total_part_count() == partsBefore ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return ChildEnd::KilledAtCommit;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed on its way";
    return ChildEnd::Finished;
}

} // namespace zentiq
