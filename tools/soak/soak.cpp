#include "soak/soak.h"

#include "app/storage/connection.h"
#include "core/cell.h"
#include "drive/driven_game.h"
#include "platform/random.h"
#include "soak/soak_watch.h"

#include <fmt/ranges.h>

#include <filesystem>

namespace zentiq {
namespace {

constexpr double framesPerSecond = 60;
constexpr int mostStepsToLeave = 40;
constexpr float hour = 3600;
constexpr float longestJump = 3 * 24 * hour;
// A different stream from the game's, which has the same seed.
constexpr uint64_t choiceStream = 0x50a4;
constexpr double shareOfStraightDrops = 0.4;
constexpr double shareOfPowerUpsMidCascade = 0.15;
constexpr double shareOfBrokenRestarts = 0.3;
constexpr double shareOfDiskStretches = 0.5;
/// How much a file may still grow in a stretch on a nearly full disk.
constexpr int mostFreeBytes = 48 * 1024;

constexpr auto gameDatabase = "db.sqlite";
constexpr std::string_view breakableFiles[] = {gameDatabase, "preferences.sqlite"};
constexpr std::string_view fileFaults[] = {"empty", "remove", "garble", "readonly"};
/// What the game logs when a save fails.
constexpr std::string_view failedSaveLine = "could not be saved";

/// Words in the names of the buttons that close a screen.
constexpr std::string_view closingWords[] = {"Close", "Back", "Cancel", "No", "Ok", "Later", "Skip", "Home"};

enum class Action { Tap, Drag, Wait, Back, Background, Network, Jump, Restart, LeaveScreens, Type, Stretch };

/// How often each action comes: on a board with nothing over it, and anywhere else.
struct Weighted {
    Action action;
    int onBoard;
    int elsewhere;
};

constexpr Weighted actions[] = {
    {Action::Tap, 10, 45},        {Action::Drag, 70, 5},   {Action::Wait, 8, 20},   {Action::Back, 2, 8},
    {Action::Background, 2, 2},   {Action::Network, 2, 2}, {Action::Jump, 1, 3},    {Action::Restart, 1, 2},
    {Action::LeaveScreens, 0, 4}, {Action::Type, 0, 1},    {Action::Stretch, 1, 1},
};

/// The player's data as the last save left it in the folder, if it can be read.
std::optional<UserProfile> storedProfile(const std::string& dataDir) {
    try {
        return Connection((std::filesystem::path(dataDir) / gameDatabase).string())
            .selectFirst<UserProfile>("SELECT * FROM UserProfile");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// A restart that empties, removes or garbles the database leaves no save point to hold the relaunch to.
bool breaksTheSavePoint(const std::string& line) {
    return line.starts_with("restart ") && !line.starts_with("restart readonly") &&
           line.find(gameDatabase) != std::string::npos;
}

/// Where the file system or the process may not mark a file immutable, the game starts again without the lock.
bool lockUnavailable(const std::string& line, const Json& answer) {
    return line.starts_with("restart readonly") && answer["error"].asString().starts_with("cannot change the flags of");
}

class SoakRun {
public:
    explicit SoakRun(const SoakOptions& options)
        : game(LaunchOptions{.dataDir = options.dataDir, .seed = options.seed, .now = options.start, .headless = true}),
          watch(options.longestFrameSeconds), random(options.seed ^ choiceStream), dataDir(options.dataDir) {
        game.afterFrame = [this] { watch.afterFrame(game.driver().lastFrameSeconds()); };
        game.afterQuit = [this] { watch.relaunching(keepsSavePoint ? storedProfile(dataDir) : std::nullopt); };
        engine::log::observe([this](engine::log::Level, const std::string& line) {
            if (line.find(failedSaveLine) != std::string::npos)
                watch.saveFailed(quitting);
        });
    }

    ~SoakRun() { engine::log::observe({}); }
    SoakRun(const SoakRun&) = delete;
    SoakRun& operator=(const SoakRun&) = delete;

    /// Runs the command, and then the checks.
    void perform(const std::string& line) {
        outcome.script.push_back(line);
        const bool restarts = line.starts_with("restart");
        // What the game that quits counted goes with it.
        if (restarts) {
            watch.check(state());
            watch.checkToldBeforeQuit();
        }
        if (line.starts_with("tap") || line.starts_with("type"))
            watch.forgetBoard();
        keepsSavePoint = !breaksTheSavePoint(line);
        quitting = restarts;
        const Json answer = game.run(line);
        quitting = false;
        // Faults that cannot be made, or a game that cannot start again, end the run.
        if ((restarts || line.starts_with("disk") || line.starts_with("hostile")) && !answer["ok"].asBool() &&
            !lockUnavailable(line, answer))
            throw SoakFailure(fmt::format("{} failed: {}", line, answer["error"].asString()));
        // A script being replayed has its restarts written in.
        if (followsQuits && game.application().launched() && game.application().quitRequested())
            perform("restart");
        watch.check(state());
        if (restarts && hostile && followsQuits)
            perform(fmt::format("hostile {}", random.next() >> 1));
    }

    Json state() { return game.run("state"); }

    bool followsQuits = true;

    void playFor(double gameSeconds) {
        perform("wait 1");
        while (played() < gameSeconds)
            act(state());
    }

    SoakOutcome finish(std::string failure) {
        outcome.failure = std::move(failure);
        outcome.gameSeconds = played();
        return std::move(outcome);
    }

private:
    double played() const { return static_cast<double>(watch.frames()) / framesPerSecond; }

    void act(const Json& now) {
        const bool onBoard = now["scene"].asString() == "Game" && now["rows"].asInt() > 0 && now["screens"].size() == 0;
        switch (choose(onBoard)) {
        case Action::Tap: return tapAny(now);
        // Under a screen, a drag should do nothing.
        case Action::Drag: return now["rows"].asInt() > 0 ? drag(now) : tapAny(now);
        case Action::Wait: return perform(fmt::format("wait {:.2f}", random.range(0.02f, 3.0f)));
        case Action::Back: return perform("back");
        case Action::Background: return sleep();
        case Action::Network: return perform((online = !online) ? "online" : "offline");
        case Action::Jump: return perform(fmt::format("skip {:.0f}", random.range(hour, longestJump)));
        case Action::Restart: return restart();
        case Action::LeaveScreens: return leaveScreens();
        case Action::Type: return perform("type Soak " + std::to_string(random.range(0, 1000)));
        case Action::Stretch: return random.fraction() < shareOfDiskStretches ? toggleDisk() : toggleHostility();
        }
    }

    /// Now and then a data file is broken while the game is closed.
    void restart() {
        if (random.fraction() >= shareOfBrokenRestarts)
            return perform("restart");
        const auto fault = fileFaults[static_cast<size_t>(random.range(0, std::ssize(fileFaults)))];
        const auto file = breakableFiles[static_cast<size_t>(random.range(0, std::ssize(breakableFiles)))];
        perform(fmt::format("restart {} {} {}", fault, file, random.next() >> 1));
    }

    /// A stretch on a nearly full disk: no file grows much past the largest there is.
    void toggleDisk() {
        if (std::exchange(diskLimited, !diskLimited))
            return perform("disk off");
        std::uintmax_t largest = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir))
            if (entry.is_regular_file())
                largest = std::max(largest, entry.file_size());
        perform(fmt::format("disk {}", largest + static_cast<std::uintmax_t>(random.range(0, mostFreeBytes))));
    }

    /// A stretch on which the backend's replies go wrong.
    void toggleHostility() {
        hostile = !hostile;
        perform(hostile ? fmt::format("hostile {}", random.next() >> 1) : "hostile off");
    }

    /// A power-up tapped while the blocks still merge and fall.
    void tapPowerUp() {
        std::vector<std::string> powerUps;
        const Json now = state();
        for (const Json& button : now["buttons"].items())
            if (button.asString().starts_with("onBtnPowerUp"))
                powerUps.push_back(button.asString());
        if (!powerUps.empty())
            perform("tap " + powerUps[static_cast<size_t>(random.range(0, std::ssize(powerUps)))]);
    }

    Action choose(bool onBoard) {
        int total = 0;
        for (const auto& each : actions)
            total += onBoard ? each.onBoard : each.elsewhere;
        int pick = random.range(0, total);
        for (const auto& each : actions)
            if ((pick -= onBoard ? each.onBoard : each.elsewhere) < 0)
                return each.action;
        return Action::Wait;
    }

    void tapAny(const Json& now) {
        const Json& buttons = now["buttons"];
        if (buttons.size() == 0)
            return perform("wait 0.5");
        perform("tap " + buttons[static_cast<size_t>(random.range(0, static_cast<int>(buttons.size())))].asString());
    }

    /// Lifts a block, wanders, and lets go, now and then pausing, and now and then in the middle of a cascade. Some
    /// drags go straight to a free cell of another column, which rarely merges and so fills the board up to its end.
    void drag(const Json& now) {
        if (random.fraction() < shareOfStraightDrops)
            if (const auto straight = straightDrop(now))
                return dropStraight(straight->first, straight->second);
        const int rows = now["rows"].asInt();
        const int cols = now["cols"].asInt();
        std::vector<int> filled;
        for (size_t index = 0; index < now["board"].size(); ++index)
            if (now["board"][index].asInt() > 0)
                filled.push_back(static_cast<int>(index));
        const int from = filled.empty() ? 0 : filled[static_cast<size_t>(random.range(0, std::ssize(filled)))];
        perform(fmt::format("press {} {}", from / cols, from % cols));
        for (int legs = random.range(1, 4); legs > 0; --legs) {
            perform(
                fmt::format("move {:.2f} {:.2f}", random.range(-0.8f, rows - 0.2f), random.range(-0.8f, cols - 0.2f)));
            if (random.fraction() < 0.2)
                perform(fmt::format("wait {:.2f}", random.range(0.02f, 0.6f)));
        }
        perform("release");
        if (random.fraction() < shareOfPowerUpsMidCascade) {
            perform(fmt::format("wait {:.2f}", random.range(0.02f, 0.4f)));
            tapPowerUp();
        }
        perform(
            fmt::format("wait {:.2f}", random.fraction() < 0.5 ? random.range(0.02f, 0.3f) : random.range(0.5f, 2.5f)));
    }

    void dropStraight(Cell from, Cell to) {
        perform(fmt::format("press {} {}", from.row, from.col));
        perform(fmt::format("move {} {}", to.row, to.col));
        perform("release");
        perform("wait 0.8");
    }

    std::optional<std::pair<Cell, Cell>> straightDrop(const Json& now) {
        const BoardSize size{now["rows"].asInt(), now["cols"].asInt()};
        const auto isFree = [&](Cell cell) {
            return cell.row >= 0 && cell.row < size.rows && cell.col >= 0 && cell.col < size.cols &&
                   now["board"][static_cast<size_t>(size.indexOf(cell))].asInt() == 0;
        };
        std::vector<std::pair<Cell, Cell>> drops;
        for (const Cell from : size)
            for (const Cell to : size)
                if (!isFree(from) && isFree(to) && to.col != from.col &&
                    (to.row == 0 || !isFree({to.row - 1, to.col})) && std::ranges::any_of(from.neighbours(), isFree))
                    drops.push_back({from, to});
        if (drops.empty())
            return std::nullopt;
        return drops[static_cast<size_t>(random.range(0, std::ssize(drops)))];
    }

    void sleep() {
        perform("background");
        if (random.fraction() < 0.5)
            perform(fmt::format("skip {:.0f}", random.range(1.0f, 2 * hour)));
        perform(fmt::format("wait {:.2f}", random.range(0.0f, 1.0f)));
        perform("foreground");
    }

    /// Back, or the screen's own buttons, must empty the stack in a bounded number of steps.
    void leaveScreens() {
        for (int steps = 0; steps < mostStepsToLeave; ++steps) {
            const Json now = state();
            if (now["screens"].size() == 0)
                return;
            if (steps % 3 == 2 && now["buttons"].size() > 0)
                perform("tap " + closingButton(now["buttons"]));
            else
                perform("back");
            perform("wait 0.6");
        }
        throw SoakFailure(fmt::format("These screens cannot be left: {}", state()["screens"].dump()));
    }

    std::string closingButton(const Json& buttons) {
        std::vector<std::string> closing;
        for (const Json& button : buttons.items())
            if (std::ranges::any_of(closingWords,
                                    [&](auto word) { return button.asString().find(word) != std::string::npos; }))
                closing.push_back(button.asString());
        if (closing.empty())
            return buttons[static_cast<size_t>(random.range(0, static_cast<int>(buttons.size())))].asString();
        return closing[static_cast<size_t>(random.range(0, std::ssize(closing)))];
    }

    DrivenGame game;
    SoakWatch watch;
    platform::RandomGenerator random;
    std::string dataDir;
    bool online = true;
    bool diskLimited = false;
    bool hostile = false;
    bool quitting = false;
    bool keepsSavePoint = true;
    SoakOutcome outcome;
};

template <class Play>
SoakOutcome run(const SoakOptions& options, Play play) {
    SoakRun soakRun(options);
    try {
        play(soakRun);
        return soakRun.finish({});
    } catch (const SoakFailure& failure) {
        return soakRun.finish(failure.what());
    }
}

} // namespace

SoakOutcome soak(const SoakOptions& options) {
    return run(options, [&](SoakRun& soakRun) { soakRun.playFor(options.gameHours * double{hour}); });
}

SoakOutcome replay(const SoakOptions& options, const std::vector<std::string>& script) {
    return run(options, [&](SoakRun& soakRun) {
        soakRun.followsQuits = false;
        for (const auto& line : script)
            soakRun.perform(line);
    });
}

std::string describeFailure(const SoakOptions& options, const SoakOutcome& outcome) {
    return fmt::format("The soak with seed {} failed after {:.0f} s of play: {}\n"
                       "From an empty folder, the driver repeats it with\n"
                       "  zentiq-drive --data-dir DIR --seed {} --now \"{}\" < SCRIPT\n"
                       "and this script:\n{}\n",
                       options.seed, outcome.gameSeconds, outcome.failure, options.seed, options.start.format(),
                       fmt::join(outcome.script, "\n"));
}

} // namespace zentiq
