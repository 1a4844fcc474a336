/*
 * Turns each gesture into a single xdotool command line and runs it as a child process. The
 * constructor asks xdotool for the window's id, which moveTo puts into every mouse move. tap and
 * drag build a list of moves, presses and sleeps, and run executes it and waits, so the pauses
 * inside a gesture are xdotool's own.
 */
#include "frames/x_pointer.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

extern char** environ;

namespace zentiq {
namespace {

// Seconds, kept as text because they are passed on as arguments of xdotool's `sleep`.
constexpr auto frameSleep = "0.016";
constexpr auto pressSleep = "0.08";

std::string readCommand(const std::string& command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        throw std::runtime_error("cannot run " + command);
    std::string output;
    for (int c = 0; (c = std::fgetc(pipe.get())) != EOF;)
        output += static_cast<char>(c);
    return output;
}

} // namespace

XPointer::XPointer(const std::string& title) {
    const std::string found = readCommand(fmt::format("xdotool search --sync --onlyvisible --name '^{}$'", title));
    // Several matches come one to a line, and the first wins: "41\n57\n" gives "41". Without a
    // newline, find returns npos and substr keeps the whole text.
    window = found.substr(0, found.find('\n'));
    if (window.empty())
        throw std::runtime_error("no window is called " + title);
}

void XPointer::moveTo(std::vector<std::string>& arguments, engine::Vec2 point) const {
    arguments.insert(arguments.end(), {"mousemove", "--window", window, std::to_string(std::lround(point.x)),
                                       std::to_string(std::lround(point.y))});
}

void XPointer::tap(engine::Vec2 point) {
    std::vector<std::string> arguments;
    moveTo(arguments, point);
    arguments.insert(arguments.end(), {"mousedown", "1", "sleep", pressSleep, "mouseup", "1"});
    run(std::move(arguments));
}

void XPointer::drag(const std::vector<engine::Vec2>& path) {
    std::vector<std::string> arguments;
    // The path must hold at least one point. Three points give move, press, sleep, move, sleep,
    // move, sleep, release.
    moveTo(arguments, path.front());
    arguments.insert(arguments.end(), {"mousedown", "1", "sleep", frameSleep});
    for (size_t i = 1; i < path.size(); ++i) {
        moveTo(arguments, path[i]);
        arguments.insert(arguments.end(), {"sleep", frameSleep});
    }
    arguments.insert(arguments.end(), {"mouseup", "1"});
    run(std::move(arguments));
}

void XPointer::run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    std::vector<char*> argv;
    // argv points into the strings of `arguments`, so that vector must stay unchanged until the
    // spawn.
    for (std::string& each : arguments)
        argv.push_back(each.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, "xdotool", nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot run xdotool");
    int status = 0;
    waitpid(child, &status, 0);
    // The exit status means something only after a normal exit, so WIFEXITED is tested first.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("xdotool failed");
}

} // namespace zentiq
