/*
 * Starts the `bare-window` program that lies in the same folder as the running one, lets it
 * settle, and gets its processor share from two readings of its kernel time counters around a
 * timed sleep. The child is then told to stop and is reaped.
 */
#include "frames/bare_window.h"

#include "frames/clocks.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace zentiq {
namespace {

constexpr double settleSeconds = 1;

/// User and system time of all its threads.
double cpuSecondsOf(pid_t process) {
    std::ifstream file("/proc/" + std::to_string(process) + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The program's name, in brackets, may itself hold spaces or a `)`, so reading starts after
    // the last bracket, at field 3.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string skipped;
    // Passes over fields 3 to 13, so that the next two are user and system time, counted in clock
    // ticks.
    for (int field = 3; field < 14; ++field)
        fields >> skipped;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void sleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace

double bareWindowShare(double seconds) {
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bare-window").string();
    std::string layers = "--layers", count = "2";
    std::string path = program;
    char* argv[] = {path.data(), layers.data(), count.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        throw std::runtime_error("cannot start " + program);
    sleepFor(settleSeconds);
    const double wallBefore = wallSeconds();
    const double cpuBefore = cpuSecondsOf(child);
    sleepFor(seconds);
    const double share = 100 * (cpuSecondsOf(child) - cpuBefore) / (wallSeconds() - wallBefore);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    // The child has to catch SIGTERM and return 0; one that the signal itself killed counts as
    // failed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("bare-window failed");
    return share;
}

} // namespace zentiq
