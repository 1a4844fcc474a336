/*
 * Answers command lines for a game that can be replaced while the session goes on. `run` handles
 * `restart` and `disk` itself and passes other lines to the current driver. A restart quits and
 * destroys the old application, may damage a file, then builds a new pair from the same `options`,
 * whose clock and seed it moves on first. If the new game cannot start, both pointers stay null
 * and later commands get an error answer.
 */
#include "drive/driven_game.h"

#include "platform/clock.h"
#include "platform/parse.h"

namespace zentiq {
namespace {

// Empty pieces are dropped, so `garble  a.db` with two spaces still gives two words.
std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    for (const auto& word : platform::split(std::string(platform::trim(text)), ' '))
        if (!word.empty())
            words.push_back(word);
    return words;
}

} // namespace

DrivenGame::DrivenGame(LaunchOptions options) : options(std::move(options)) {
    startApplication();
}

DrivenGame::~DrivenGame() {
    if (application_)
        application_->quit();
    try {
        makeFilesWritable();
    } catch (const std::exception& error) {
        log::always("{}", error.what());
    }
}

// A failed restart leaves no driver to ask, so its error is kept here.
const std::optional<std::string>& DrivenGame::launchFailure() const {
    return driver_ ? driver_->launchFailure() : launchFailure_;
}

void DrivenGame::startApplication() {
    application_ = std::make_unique<Application>(options);
    driver_ = std::make_unique<Driver>(*application_);
    // Looks up the outer `afterFrame` on each call, so a callback set or changed later still
    // works, and the new driver after a restart calls it too.
    driver_->afterFrame = [this] {
        if (afterFrame)
            afterFrame();
    };
}

Json DrivenGame::run(std::string_view line) {
    const std::string_view trimmed = platform::trim(line);
    const std::string_view command = trimmed.substr(0, trimmed.find(' '));
    if (!driver_)
        return Json::object({{"ok", false}, {"error", "the game did not start again"}});
    if (command != "restart" && command != "disk")
        return driver_->run(line);
    try {
        const std::string_view arguments = trimmed.substr(command.size());
        command == "restart" ? runRestart(arguments) : runDisk(arguments);
        return Json::object({{"ok", true}});
    } catch (const std::exception& error) {
        return Json::object({{"ok", false}, {"error", error.what()}});
    }
}

void DrivenGame::runRestart(std::string_view arguments) {
    const auto words = wordsOf(arguments);
    if (words.empty())
        return restart();
    const auto fault = fileFaultNamed(words[0]);
    // A missing seed counts as 0, while one that does not parse stays empty and is refused below:
    // `garble a.db` is accepted, `garble a.db x` is not.
    const auto seed = words.size() > 2 ? platform::parseInt64(words[2]) : std::optional<int64_t>(0);
    // Only the folder's own files, never a path out of it.
    if (!fault || words.size() < 2 || words.size() > 3 || words[1].find('/') != std::string::npos || !seed)
        throw std::runtime_error("restart takes nothing, or empty, remove, garble or readonly, a file and a seed");
    restart(fault, words[1], static_cast<uint64_t>(*seed));
}

void DrivenGame::runDisk(std::string_view arguments) {
    const auto words = wordsOf(arguments);
    const auto bytes = words.size() == 1 ? platform::parseInt64(words[0]) : std::nullopt;
    if (words.size() == 1 && words[0] == "off")
        return sizeLimit.lift();
    if (!bytes || *bytes < 0)
        throw std::runtime_error("disk takes the most bytes a file may hold, or off");
    sizeLimit.set(static_cast<uint64_t>(*bytes));
}

void DrivenGame::restart(std::optional<FileFault> fault, const std::string& file, uint64_t seed) {
    const bool wasLaunched = application_->launched();
    application_->quit();
    options.now = now();
    // The same seed would hand out the same ids again.
    options.seed = options.seed.value_or(0) + 1;
    // The driver holds a reference to the application, so it goes first.
    driver_.reset();
    application_.reset();
    if (afterQuit)
        afterQuit();
    // Whatever the fault does, a game must be there for the next command.
    std::exception_ptr failed;
    try {
        // Files made immutable by the last restart must be freed first, or they could be neither
        // changed nor removed.
        makeFilesWritable();
        if (fault)
            injectFaultInto(file, *fault, seed);
    } catch (const std::exception&) {
        // Kept until the new game runs: the command then answers with the fault's error, yet the
        // next one finds a game.
        failed = std::current_exception();
    }
    try {
        startApplication();
        if (wasLaunched)
            driver_->launch();
    } catch (const std::exception& error) {
        launchFailure_ = error.what();
        driver_.reset();
        application_.reset();
        throw;
    }
    if (failed)
        std::rethrow_exception(failed);
}

void DrivenGame::injectFaultInto(const std::string& file, FileFault fault, uint64_t seed) {
    const auto path = std::filesystem::path(options.dataDir) / file;
    injectFault(path, fault, seed);
    if (fault == FileFault::ReadOnly)
        readOnlyFiles.push_back(path);
}

void DrivenGame::makeFilesWritable() {
    for (const auto& file : std::exchange(readOnlyFiles, {}))
        makeWritable(file);
}

} // namespace zentiq
