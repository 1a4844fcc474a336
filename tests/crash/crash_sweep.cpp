#include "crash/crash_sweep.h"

#include "crash/driven_process.h"
#include "platform/file_io.h"
#include "support/temp_folder.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <set>

namespace zentiq {
namespace {

namespace fs = std::filesystem;
using platform::Json;

// The built-in backend keeps its own database in the data folder. It stands for a server, which a crash of the
// phone does not stop, so its writes are not the game's write points.
constexpr auto serverFiles = "backend.sqlite";

/// The folders of one sweep.
struct Workspace {
    TempFolder root;
    std::string run = root / "run";
    std::string before = root / "before";
    std::string settled = root / "settled";
    std::string after = root / "after";
    std::string writes = root / "writes";
    std::string driverLog = root / "driver.log";
    std::string settings = root / "settings.json";

    /// An empty data folder, and no count of writes.
    void startAfresh() const {
        fs::remove_all(run);
        fs::create_directories(run);
        fs::remove(writes);
    }
};

/// A copy of the data folder as it is on disk now, which is what a crash at this moment would leave.
void copyFolder(const std::string& from, const std::string& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

/// "call file" of each counted write, the first at index 0.
std::vector<std::string> countedWrites(const std::string& log) {
    std::vector<std::string> calls;
    std::ifstream lines(log);
    long number = 0;
    for (std::string call; lines >> number && std::getline(lines >> std::ws, call);)
        calls.push_back(call);
    return calls;
}

/// The action's settings in a file, or nothing when it has none.
std::string settingsOf(const CrashAction& action, const Workspace& space) {
    if (action.settings.empty())
        return {};
    if (!fs::exists(space.settings) && !platform::replaceFile(space.settings, action.settings))
        throw std::runtime_error("cannot write " + space.settings);
    return space.settings;
}

DrivenProcess::Options killingAt(const CrashAction& action, const Workspace& space, long write) {
    std::vector<std::string> environment{"LD_PRELOAD=" + programFolder() + "/kill-at-write.so",
                                         "KILL_AT_WRITE_DIR=" + space.run, "KILL_AT_WRITE_LOG=" + space.writes,
                                         fmt::format("KILL_AT_WRITE_N={}", write),
                                         fmt::format("KILL_AT_WRITE_IGNORE={}", serverFiles)};
#ifdef __SANITIZE_ADDRESS__
    // The address sanitizer wants to come first of all libraries; after the preloaded one it works as well.
    const char* options = std::getenv("ASAN_OPTIONS");
    environment.push_back(fmt::format("ASAN_OPTIONS={}:verify_asan_link_order=0", options ? options : ""));
#endif
    return {.dataDir = space.run,
            .now = action.now,
            .settingsFile = settingsOf(action, space),
            .environment = environment,
            .logFile = space.driverLog};
}

/// The end of the driver's log, which the workspace takes with it.
std::string lastWords(const Workspace& space) {
    constexpr size_t kept = 600;
    const std::string log = platform::readWholeFile(space.driverLog).value_or("");
    return log.substr(log.size() - std::min(log.size(), kept));
}

void run(DrivenProcess& driver, const Script& script, const Workspace& space) {
    for (const std::string& command : script) {
        const std::optional<Json> reply = driver.send(command);
        if (!reply || !(*reply)["ok"].asBool())
            throw std::runtime_error(fmt::format("{}: {}; the driver's log ends:\n{}", command,
                                                 reply ? reply->dump() : "the driver ended", lastWords(space)));
    }
}

/// What of a reply the player sees. Of the texts only the quests' progress, "3/4": the rest holds clocks, and the
/// figures that matter are in the reply's own fields. Not the player's id: a guest made afresh gets another at each
/// launch, and the player knows a game by its diamonds, scores and board.
Json seen(Json reply) {
    reply.erase("userId");
    static const std::regex progress(R"(\d+/\d+)");
    Json kept = Json::array();
    for (const Json& text : reply["texts"].items())
        if (std::regex_match(text.asString(), progress))
            kept.push(text);
    if (reply.has("texts"))
        reply.set("texts", kept);
    return reply;
}

View look(const CrashAction& action, const std::string& folder, const Workspace& space) {
    DrivenProcess driver({.dataDir = folder, .now = action.now, .settingsFile = settingsOf(action, space)});
    View view;
    for (const std::string& command : action.look) {
        const std::optional<Json> reply = driver.send(command);
        if (!reply) {
            view.push_back(Json::object({{"ended", driver.quit()}}));
            break;
        }
        view.push_back(seen(*reply));
    }
    return view;
}

/// A copy of the folder, so that a look leaves the one it was given as it was.
View lookAtCopy(const CrashAction& action, const std::string& folder, const Workspace& space) {
    const std::string copy = space.root / "look";
    copyFolder(folder, copy);
    return look(action, copy, space);
}

/// Counts the writes and keeps the folder as it is before the action, once it has settled, and after the game went
/// to the background: that saves whatever is in play, so it is what the player had when the action ended.
void runWhole(const CrashAction& action, const Workspace& space, SweepReport& report) {
    space.startAfresh();
    DrivenProcess driver(killingAt(action, space, 0));
    run(driver, action.setUp, space);
    report.setUpWrites = static_cast<long>(countedWrites(space.writes).size());
    copyFolder(space.run, space.before);
    if (countedWrites(space.writes).size() != static_cast<size_t>(report.setUpWrites))
        throw std::runtime_error("the game wrote while it waited for a command: the points would not repeat");
    run(driver, action.action, space);
    report.allWrites = static_cast<long>(countedWrites(space.writes).size());
    copyFolder(space.run, space.settled);
    run(driver, {"background", "wait 1"}, space);
    driver.kill();
    copyFolder(space.run, space.after);
}

/// Runs the set-up and the action with a crash just before that write.
void crashAt(const CrashAction& action, const Workspace& space, long write) {
    space.startAfresh();
    DrivenProcess driver(killingAt(action, space, write));
    Script whole = action.setUp;
    whole.insert(whole.end(), action.action.begin(), action.action.end());
    for (const std::string& command : whole) {
        if (driver.send(command))
            continue;
        if (!driver.wasKilled())
            throw std::runtime_error("the driver ended without a crash; its log ends:\n" + lastWords(space));
        return;
    }
    driver.kill();
    throw std::runtime_error(fmt::format("the run ended before write {}: the write points do not repeat", write));
}

std::string shown(const Json& value) {
    std::string text = value.dump();
    constexpr size_t longest = 160;
    return text.size() > longest ? text.substr(0, longest) + "..." : text;
}

/// Where the player is in a reply: the top screen, the scene, or else the command that it answers.
std::string placeOf(const Json& reply, const std::string& command) {
    if (!reply["screens"].items().empty())
        return reply["screens"].items().back().asString();
    return reply.has("scene") ? reply["scene"].asString() : "`" + command + "`";
}

} // namespace

std::string describeWrites(const std::vector<std::string>& calls) {
    std::vector<std::pair<std::string, int>> runs;
    for (const std::string& call : calls) {
        const std::string file = call.substr(call.find(' ') + 1);
        if (runs.empty() || runs.back().first != file)
            runs.emplace_back(file, 0);
        ++runs.back().second;
    }
    std::string text;
    for (const auto& [file, count] : runs)
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", file, count);
    return text;
}

void PrintTo(const CrashAction& action, std::ostream* out) {
    *out << action.name;
}

std::string describeMix(const Script& look, const View& view, const View& before, const View& after) {
    if (view == before || view == after)
        return {};
    const auto field = [](const View& of, size_t index, const std::string& key) {
        return index < of.size() ? of[index][key] : Json();
    };
    std::set<std::string> told;
    std::string mix;
    for (size_t index = 0; index < std::max({view.size(), before.size(), after.size()}); ++index) {
        std::set<std::string> keys;
        for (const View* each : {&view, &before, &after})
            if (index < each->size())
                for (const auto& [key, value] : (*each)[index].members())
                    keys.insert(key);
        const std::string place = placeOf(index < view.size() ? view[index] : Json(), look.at(index));
        for (const std::string& key : keys) {
            const Json seenNow = field(view, index, key);
            const Json was = field(before, index, key);
            const Json will = field(after, index, key);
            if (was == will && seenNow == was)
                continue;
            std::string what = fmt::format("{} ", shown(seenNow));
            what += seenNow == was    ? "as before"
                    : seenNow == will ? "as after"
                                      : fmt::format("neither (before {}, after {})", shown(was), shown(will));
            // The same thing seen again on another screen is told once.
            if (told.insert(key + what).second)
                mix += fmt::format("{}{} on {}: {}", mix.empty() ? "" : "; ", key, place, what);
        }
    }
    return mix;
}

SweepReport sweep(const CrashAction& action) {
    const auto started = std::chrono::steady_clock::now();
    const Workspace space;
    SweepReport report;
    runWhole(action, space, report);
    const std::vector<std::string> calls = countedWrites(space.writes);
    report.actionCalls.assign(calls.begin() + report.setUpWrites, calls.begin() + report.allWrites);
    report.before = lookAtCopy(action, space.before, space);
    report.after = lookAtCopy(action, space.after, space);
    // An action that leaves part of itself for a later save is split too, though no crash falls between its writes.
    if (const std::string mix =
            describeMix(action.look, lookAtCopy(action, space.settled, space), report.before, report.after);
        !mix.empty())
        report.findings.push_back(
            {.write = report.allWrites + 1, .call = "none: once it settled, before a save", .mix = mix});
    for (long write = report.setUpWrites + 1; write <= report.allWrites; ++write) {
        crashAt(action, space, write);
        const std::string mix = describeMix(action.look, look(action, space.run, space), report.before, report.after);
        if (!mix.empty())
            report.findings.push_back({.write = write, .call = calls.at(static_cast<size_t>(write - 1)), .mix = mix});
    }
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

} // namespace zentiq
