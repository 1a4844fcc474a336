#include "support/file_modes.h"

#include "support/temp_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zentiq {
namespace {

/// The rights that let a process past a file's mode.
constexpr int overrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

/// For this process and whatever it runs.
void giveUpOverrides() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        ::_exit(126);
    for (const int right : overrides) {
        // Left in the bounding set, the rights would come back to root at the exec, and the rerun would rerun again.
        if (::prctl(PR_CAPBSET_DROP, right, 0, 0, 0) != 0)
            ::_exit(125);
        const unsigned bit = 1U << (right % 32);
        data[right / 32].effective &= ~bit;
        data[right / 32].permitted &= ~bit;
        data[right / 32].inheritable &= ~bit;
    }
    if (::syscall(SYS_capset, &header, data) != 0)
        ::_exit(126);
}

} // namespace

bool overridesFileModes() {
    const TempFolder folder;
    const std::string file = folder / "read-only";
    std::ofstream(file) << "x";
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    const int descriptor = ::open(file.c_str(), O_WRONLY);
    if (descriptor >= 0)
        ::close(descriptor);
    return descriptor >= 0;
}

int rerunHeedingFileModes() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    const pid_t child = ::fork();
    if (child == 0) {
        giveUpOverrides();
        const char* const arguments[] = {"zentiq-tests", filter.c_str(), nullptr};
        ::execv("/proc/self/exe", const_cast<char* const*>(arguments));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace zentiq
