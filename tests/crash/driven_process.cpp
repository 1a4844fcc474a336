/*
 * Starts the driver program as a child with one pipe to its standard input and one from its
 * standard output, then trades one line of command for one line of JSON at a time. `send` writes
 * the command and `readLine` gathers the reply, keeping surplus bytes for the next call. Every way
 * of ending the child goes through `waitForEnd`, which collects the exit status once and keeps it
 * in `status`.
 */
#include "crash/driven_process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace zentiq {
namespace {

// A launch and a few seconds of play take well under a second; this is for a driver that hangs.
constexpr int replyPatienceMs = 120'000;

std::array<int, 2> makePipe() {
    std::array<int, 2> ends{};
    // O_CLOEXEC keeps the raw pipe ends out of the child, while the copies made by dup2 stay open
    // there. Had the child its own copy of the write end of its input, closing ours would never
    // show it an end of file.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    return ends;
}

/// This process's environment with `extra` in it, the later entries taking the place of earlier ones.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> entries;
    const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    for (char** entry = environ; *entry; ++entry) {
        const std::string each = *entry;
        // Only the part before '=' is compared: an added "HOME=/b" drops an inherited "HOME=/a".
        if (std::none_of(extra.begin(), extra.end(), [&](const auto& added) { return nameOf(added) == nameOf(each); }))
            entries.push_back(each);
    }
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

// The pointers lead into `texts`, which must outlive them unchanged; the final null ends the list,
// as posix_spawn requires.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

std::string programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

DrivenProcess::DrivenProcess(const Options& options) {
    // A driver that is killed on purpose must not take this process with it when a command is written to it.
    std::signal(SIGPIPE, SIG_IGN);
    const auto toChild = makePipe();
    const auto fromChild = makePipe();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, options.logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<std::string> arguments{
        programFolder() + "/zentiq-drive", "--data-dir", options.dataDir, "--seed", "1", "--now", options.now};
    if (!options.settingsFile.empty())
        arguments.insert(arguments.end(), {"--settings", options.settingsFile});
    std::vector<std::string> environment = environmentWith(options.environment);
    // The error comes back as the result and not in errno. Both pointer lists are temporaries that
    // last until this call is over.
    const int failure = ::posix_spawn(&child, arguments[0].c_str(), &actions, nullptr, pointersTo(arguments).data(),
                                      pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    input = toChild[1];
    output = fromChild[0];
    if (failure != 0) {
        child = -1;
        throw std::runtime_error(arguments[0] + ": " + std::strerror(failure));
    }
}

DrivenProcess::~DrivenProcess() {
    // A child already waited for is not signalled, since its process id may by then belong to
    // another.
    if (child > 0 && !status)
        kill();
    ::close(input);
    ::close(output);
}

std::optional<platform::Json> DrivenProcess::send(const std::string& command) {
    const std::string line = command + '\n';
    // With SIGPIPE ignored, writing to a dead driver fails here and becomes an empty reply.
    if (::write(input, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        return std::nullopt;
    const std::optional<std::string> reply = readLine();
    if (!reply)
        return std::nullopt;
    auto json = platform::Json::parse(*reply);
    if (!json)
        throw std::runtime_error(fmt::format("the driver answered {} with: {}", command, *reply));
    return json;
}

std::optional<std::string> DrivenProcess::readLine() {
    for (size_t end; (end = buffered.find('\n')) == std::string::npos;) {
        pollfd ready{.fd = output, .events = POLLIN};
        if (::poll(&ready, 1, replyPatienceMs) == 0)
            throw std::runtime_error("the driver did not answer in time");
        std::array<char, 65536> chunk{};
        const ssize_t count = ::read(output, chunk.data(), chunk.size());
        // End of file means the driver is gone; a half-written line is not handed out as a reply.
        if (count <= 0)
            return std::nullopt;
        buffered.append(chunk.data(), static_cast<size_t>(count));
    }
    const size_t end = buffered.find('\n');
    std::string line = buffered.substr(0, end);
    // What follows the newline stays for the next call: from "{}\n{" the caller gets "{}" and "{"
    // is kept.
    buffered.erase(0, end + 1);
    return line;
}

void DrivenProcess::kill() {
    if (!status)
        ::kill(child, SIGKILL);
    waitForEnd();
}

int DrivenProcess::quit() {
    ::close(input);
    // Keeps the destructor from closing a descriptor number that may since have been given out
    // again.
    input = -1;
    const int ended = waitForEnd();
    // Signals are reported as a shell does: SIGKILL, 9, gives 137.
    return WIFEXITED(ended) ? WEXITSTATUS(ended) : 128 + WTERMSIG(ended);
}

bool DrivenProcess::wasKilled() {
    const int ended = waitForEnd();
    return WIFSIGNALED(ended) && WTERMSIG(ended) == SIGKILL;
}

// waitpid yields a child's status only once, so later callers get the stored one. A wait that a
// signal interrupts is begun again.
int DrivenProcess::waitForEnd() {
    while (!status) {
        int ended = 0;
        if (::waitpid(child, &ended, 0) == child)
            status = ended;
        else if (errno != EINTR)
            throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
    }
    return *status;
}

} // namespace zentiq
