/*
 * Follows a new player's first merges from the end of the tutorial up to a limit, and doubles as a
 * sheet that blocks input. A stored marker carries the state over a restart, while the flag and
 * the count used during play live in the globals.
 */
#include "game_screen/hud/startup_merges_tracker.h"

#include "app/app_manager.h"
#include "app/globals.h"
#include "core/game_core.h"
#include "platform/random.h"

namespace zentiq {
namespace {

constexpr auto inProgress = "InProgress";
constexpr auto done = "startupMergesDone";

} // namespace

StartupMergesTracker::StartupMergesTracker() {
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill};
    setCatchesPointer(true);
    setActive(false);
    if (prefs().getString(UIGlobals::startupMergesKey) == inProgress)
        globals().isStartupMergesTrackerOn = true;
}

void StartupMergesTracker::enableBlockScreen() {
    gameCore().disableInputs();
    setActive(true);
}

void StartupMergesTracker::disableBlockScreen() {
    gameCore().enableInputs();
    setActive(false);
}

void StartupMergesTracker::onTutorialEnd() {
    prefs().setString(UIGlobals::startupMergesKey, inProgress);
    globals().isStartupMergesTrackerOn = true;
}

void StartupMergesTracker::trackStartupMerges() {
    // The count rises only while the tracker is on. From 0 and with a limit of 3, two calls return
    // here and the third finishes the job.
    if (!globals().isStartupMergesTrackerOn || ++globals().startupMergesCount < globals().startupMergesMaxLimit)
        return;
    // Replacing the marker keeps the constructor from switching the tracker on again at the next
    // start.
    prefs().setString(UIGlobals::startupMergesKey, done);
    globals().isStartupMergesTrackerOn = false;
    app().logAnalyticsEvents("StartupMergesDone", true);
}

int StartupMergesTracker::getNewBlockExp() const {
    return platform::Random::instance().range(1, 3);
}

} // namespace zentiq
