#include "crash/crash_sweep.h"

#include "crash/driven_process.h"
#include "support/temp_folder.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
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
    std::string after = root / "after";
    std::string writes = root / "writes";
    std::string driverLog = root / "driver.log";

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

DrivenProcess::Options killingAt(const CrashAction& action, const Workspace& space, long write) {
    return {.dataDir = space.run,
            .now = action.now,
            .environment = {"LD_PRELOAD=" + programFolder() + "/kill-at-write.so", "KILL_AT_WRITE_DIR=" + space.run,
                            "KILL_AT_WRITE_LOG=" + space.writes, fmt::format("KILL_AT_WRITE_N={}", write),
                            fmt::format("KILL_AT_WRITE_IGNORE={}", serverFiles)},
            .logFile = space.driverLog};
}

void run(DrivenProcess& driver, const Script& script, const Workspace& space) {
    for (const std::string& command : script) {
        const std::optional<Json> reply = driver.send(command);
        if (!reply || !(*reply)["ok"].asBool())
            throw std::runtime_error(fmt::format("{}: {} (the driver's log is {})", command,
                                                 reply ? reply->dump() : "the driver ended", space.driverLog));
    }
}

/// What of a reply the player sees.
Json seen(Json reply) {
    reply.erase("texts");
    return reply;
}

View look(const CrashAction& action, const std::string& folder) {
    DrivenProcess driver({.dataDir = folder, .now = action.now});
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
    return look(action, copy);
}

/// Counts the writes and keeps the folder as it is before the action and after it.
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
    driver.kill();
    copyFolder(space.run, space.after);
}

/// Runs the set-up and the action with a crash just before that write, and gives nothing when it came.
std::optional<std::string> crashAt(const CrashAction& action, const Workspace& space, long write) {
    space.startAfresh();
    DrivenProcess driver(killingAt(action, space, write));
    Script whole = action.setUp;
    whole.insert(whole.end(), action.action.begin(), action.action.end());
    for (const std::string& command : whole)
        if (!driver.send(command))
            return driver.wasKilled() ? std::nullopt : std::optional<std::string>("the driver ended without a crash");
    driver.kill();
    return "the run ended before that write: the write points do not repeat";
}

std::string shown(const Json& value) {
    std::string text = value.dump();
    constexpr size_t longest = 160;
    return text.size() > longest ? text.substr(0, longest) + "..." : text;
}

} // namespace

void PrintTo(const CrashAction& action, std::ostream* out) {
    *out << action.name;
}

std::string describeMix(const Script& look, const View& view, const View& before, const View& after) {
    if (view == before || view == after)
        return {};
    std::string mix;
    const auto field = [](const View& of, size_t index, const std::string& key) {
        return index < of.size() ? of[index][key] : Json();
    };
    for (size_t index = 0; index < std::max({view.size(), before.size(), after.size()}); ++index) {
        std::set<std::string> keys;
        for (const View* each : {&view, &before, &after})
            if (index < each->size())
                for (const auto& [key, value] : (*each)[index].members())
                    keys.insert(key);
        for (const std::string& key : keys) {
            const Json seenNow = field(view, index, key);
            const Json was = field(before, index, key);
            const Json will = field(after, index, key);
            if (was == will && seenNow == was)
                continue;
            const char* like = seenNow == was ? "as before" : seenNow == will ? "as after" : "neither";
            const std::string command = index < look.size() ? look[index] : "";
            mix += fmt::format("{}{} at look {} ({}): {} {}", mix.empty() ? "" : "; ", key, index + 1, command,
                               shown(seenNow), like);
            if (seenNow != was && seenNow != will)
                mix += fmt::format(" (before {}, after {})", shown(was), shown(will));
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
    report.before = lookAtCopy(action, space.before, space);
    report.after = lookAtCopy(action, space.after, space);
    for (long write = report.setUpWrites + 1; write <= report.allWrites; ++write) {
        const std::string call = calls.at(static_cast<size_t>(write - 1));
        if (const auto fault = crashAt(action, space, write)) {
            report.findings.push_back({.write = write, .call = call, .mix = *fault});
            continue;
        }
        const std::string mix = describeMix(action.look, look(action, space.run), report.before, report.after);
        if (!mix.empty())
            report.findings.push_back({.write = write, .call = call, .mix = mix});
    }
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

} // namespace zentiq
