/*
 * Turns the command line into LaunchOptions, runs the program with them and maps each outcome to
 * an exit status. describeOptions only registers callbacks; the values are filled in while
 * runProgram parses. A bad value is thrown as a CLI error from inside those callbacks, so it
 * reaches the same handler as an unknown option.
 */
#include "main/command_line.h"

#include "engine/base/assets.h"
#include "engine/message_box.h"
#include "platform/parse.h"
#include "platform/settings.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>

namespace zentiq {
namespace {

using namespace platform;

constexpr int minDisplaySide = 240;
constexpr int maxDisplaySide = 8192;
constexpr int failureStatus = 1;
constexpr int usageStatus = 2;
constexpr auto failureBoxTitle = "Zentiq cannot start";

// Accepts "1080x1920" or "1080X1920". Text that does not split into exactly two parts, or a part
// that is not a number, counts as 0 pixels and so fails the same range check as a side that is too
// small.
DisplaySize readSize(const std::string& text) {
    const auto sides = split(toLower(text), 'x');
    const auto side = [&](size_t index) {
        const int pixels = sides.size() == 2 ? parseInt(sides[index]).value_or(0) : 0;
        if (pixels < minDisplaySide || pixels > maxDisplaySide)
            throw CLI::ValidationError(
                "--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}", minDisplaySide, maxDisplaySide));
        return pixels;
    };
    return {side(0), side(1)};
}

// Unwraps a parsed value, or turns its absence into a usage error that names the option.
template <class T>
T required(std::optional<T> value, const char* option, const char* expected) {
    if (!value)
        throw CLI::ValidationError(option, fmt::format("expected {}", expected));
    return *value;
}

// The callbacks hold a reference to `options`, which must therefore outlive the parsing.
// `headless` has to be set beforehand, since it decides which options exist and whether the data
// folder is mandatory.
void describeOptions(CLI::App& cli, LaunchOptions& options) {
    const auto add = [&](const char* name, const char* value, const char* help,
                         const std::function<void(const std::string&)>& read) {
        return cli.add_option_function(name, read, help)->type_name(value);
    };
    // A script must never play on the player's own saved game by accident.
    add("--data-dir", "DIR", "Where the game is saved", [&](auto& text) {
        options.dataDir = text;
    })->required(options.headless);
    add("--settings", "FILE", "A JSON object whose keys replace those of the packaged settings",
        [&](auto& path) { options.settings = Settings::readFile(path); });
    add("--size", "WxH", "The phone's display in pixels (1080x1920)",
        [&](auto& text) { options.displaySize = readSize(text); });
    // In a windowed game, --seed and --now are unknown options and are refused.
    if (!options.headless)
        return;
    add("--seed", "N", "Makes the run repeatable",
        [&](auto& text) { options.seed = required(parseInt64(text), "--seed", "a whole number"); });
    add("--now", "TIME", "The local time at which the clock starts", [&](auto& text) {
        options.now = required(DateTime::parse(text), "--now", "a time like \"2026-03-04 10:00:00\"");
    });
}

} // namespace

int runProgram(Program program, int argc, const char* const* argv,
               const std::function<void(const LaunchOptions&)>& run) {
    // Past a file-size limit a write should fail as on a full disk, not end the game.
    std::signal(SIGXFSZ, SIG_IGN);

    LaunchOptions options{.headless = program == Program::Driver};
    CLI::App cli(options.headless ? "Plays Zentiq without a window, one command per line of standard input."
                                  : "Zentiq, a number-merging puzzle game.",
                 options.headless ? "zentiq-drive" : "zentiq");
    cli.set_version_flag("--version", "Zentiq " ZENTIQ_VERSION);
    describeOptions(cli, options);
    try {
        cli.parse(argc, argv);
        // Checked after parsing, so that --help and --version work even when the assets are not
        // installed.
        engine::assets::checkInstalled();
        run(options);
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        // Success derives from ParseError, and that from std::exception, so the handlers must stay
        // in this order. Otherwise asking for help would count as a usage error.
        return cli.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", cli.get_name(), error.what());
        return usageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", cli.get_name(), error.what());
        // Started from a menu, the player has no terminal. Scripts read the line alone.
        if (program == Program::Game)
            engine::showErrorBox(failureBoxTitle, error.what());
        return failureStatus;
    }
}

} // namespace zentiq
