#pragma once

#include "platform/json.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace zentiq {

using Script = std::vector<std::string>;

/// One player action, and how to reach it and to see what it did.
struct CrashAction {
    std::string name;
    /// The clock at each launch, so that the daily features are due.
    std::string now = "2026-03-04 10:00:10";
    /// Driver commands from an empty data folder to the moment just before the action.
    Script setUp;
    /// The action, with a wait for it to settle.
    Script action;
    /// After a relaunch on what a crash left, the commands whose replies show what the player sees.
    Script look;
    /// Replaces keys of the packaged settings, as JSON, at every launch.
    std::string settings;
};

/// The files that the calls write, each with how many calls in a row: "db.sqlite-wal 6, standin/social_login 1".
std::string describeWrites(const std::vector<std::string>& calls);

/// For gtest's names of the cases.
void PrintTo(const CrashAction& action, std::ostream* out);

/// What the player sees after a relaunch: one reply of `look` after another.
using View = std::vector<platform::Json>;

struct CrashFinding {
    /// The write that the crash came just before, counted from the launch.
    long write = 0;
    /// The call and the file, as "pwrite64 db.sqlite-wal".
    std::string call;
    std::string mix;
};

struct SweepReport {
    /// The writes of the set-up, and of the set-up and the action.
    long setUpWrites = 0;
    long allWrites = 0;
    /// The calls of the action's writes, in order.
    std::vector<std::string> actionCalls;
    View before;
    View after;
    std::vector<CrashFinding> findings;
    double seconds = 0;

    long actionWrites() const { return allWrites - setUpWrites; }
};

/// Runs the action once to count its writes and to see its before and after, then once for each of its writes with
/// a crash just before it, each from an empty folder and followed by a relaunch. A finding is a relaunch that
/// shows neither the before nor the after, or, once the action settled and before anything else saved, one that
/// differs from the after. Throws when a command fails or the writes do not repeat.
SweepReport sweep(const CrashAction& action);

/// The fields in which the view differs from `before` and `after`, named by the look's commands, or nothing when
/// it equals either.
std::string describeMix(const Script& look, const View& view, const View& before, const View& after);

} // namespace zentiq
