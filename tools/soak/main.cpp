/*
 * Turns the command line into options, plays a seeded run or replays a script in a temporary
 * folder, and reports the end as an exit status. A broken rule comes back inside the outcome, so
 * the script can still be saved before the failure is printed. Other exceptions are caught in
 * main, which prints them to stderr and returns the same status 1.
 */
#include "soak/soak.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace zentiq;

constexpr int failureStatus = 1;

std::vector<std::string> readScript(const std::string& path) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::vector<std::string> lines;
    // An empty line is kept and will be replayed as a command of its own.
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

void writeScript(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream file(path);
    for (const auto& line : lines)
        file << line << '\n';
    // Stream errors stick, so this one check covers a failed open, a failed line and text that was
    // still buffered.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

// A folder of its own, emptied before and after, so that every run starts as a first launch.
std::string freshFolder(uint64_t seed) {
    // The process id keeps runs with the same seed apart when they go on at once.
    const auto path = std::filesystem::temp_directory_path() / fmt::format("zentiq-soak-{}-{}", seed, ::getpid());
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path.string();
}

} // namespace

int main(int argc, char** argv) {
    SoakOptions options;
    std::string replayFile;
    std::string scriptFile;
    CLI::App cli("Plays Zentiq with seeded random input and checks that nothing breaks.", "zentiq-soak");
    cli.add_option("--seed", options.seed, "Chooses the run")->capture_default_str();
    cli.add_option("--game-hours", options.gameHours, "How long to play, in frames of game time")
        ->capture_default_str();
    cli.add_option("--replay", replayFile, "Plays this script, as a failed run printed it, with the same checks");
    cli.add_option("--script", scriptFile, "Writes the commands of the run to this file, whatever its end");
    // Only an optimised build is held to a frame's time.
#ifdef NDEBUG
    double longestFrame = 0.25;
#else
    double longestFrame = 0;
#endif
    cli.add_option("--longest-frame", longestFrame, "The real seconds a frame may take; 0 for any")
        ->capture_default_str();
    // Returns from main on --help or a bad option, before any folder is made.
    CLI11_PARSE(cli, argc, argv);

    // With 0, the optional stays empty and no frame is held to a time.
    if (longestFrame > 0)
        options.longestFrameSeconds = longestFrame;
    try {
        options.dataDir = freshFolder(options.seed);
        const auto started = std::chrono::steady_clock::now();
        // The seed matters to a replay too, because the game itself draws on it: a script needs
        // the --seed of the run that wrote it.
        const SoakOutcome outcome = replayFile.empty() ? soak(options) : replay(options, readScript(replayFile));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        std::filesystem::remove_all(options.dataDir);
        if (!scriptFile.empty())
            writeScript(scriptFile, outcome.script);
        if (!outcome.failure.empty()) {
            fmt::print("{}", describeFailure(options, outcome));
            return failureStatus;
        }
        fmt::print("The soak with seed {} played {:.1f} game hours in {} commands and {:.0f} s; nothing broke.\n",
                   options.seed, outcome.gameSeconds / 3600, outcome.script.size(), took.count());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zentiq-soak: {}\n", error.what());
        return failureStatus;
    }
}
