/*
 * Turns game progress and app opens into events for the analytics, attribution and progression
 * services. `NewBlockUnlocked` records a new exponent and, when it beats the player's best,
 * reports the blocks and levels reached. Named events pass through `logAnalyticsEvents`, which
 * queues them until analytics is ready, and `logFirebasePendingEvents` empties that queue. The
 * lock of `CrashlyticsInit` guards the queue and the ready flag.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/ui/abbreviation.h"
#include "online/ads/applovin_manager.h"
#include "online/analytics/analytics.h"
#include "online/analytics/crashlytics_init.h"
#include "online/sign_in/sign_in_flow.h"
#include "platform/parse.h"

#include <algorithm>
#include <utility>

namespace zentiq {
namespace {

constexpr auto lastAppOpenDateKey = "lastAppOpenDate";
constexpr auto blocksOpenKey = "noOfBlocksOpen";
constexpr int unknownAppOpenDaysAgo = 3;
constexpr int reportedExponentStep = 10;

void reportBlockOpened(int exp) {
    if (!app().doLogEventForBlock(exp))
        return;
    const std::string name =
        "Block_Open_" + AbbreviationUtility::AbbreviateNumberForEvents(AbbreviationUtility::blockValue(exp));
    app().logAnalyticsEvents(name, true);
    progression().logCompleted(name);
}

void reportLevelAchieved(int exp) {
    attribution().sendEvent("af_level_achieved", {{"af_level", std::to_string(exp)}, {"af_score", profile().score}});
}

void raiseMaxExp(int newExp) {
    // A triple merge steps over one exponent, which counts as reached too.
    const int firstReached = newExp - 2 == profile().maxExp ? newExp - 1 : newExp;
    // The best is replaced only after `firstReached` was worked out from the old one. From 10, a
    // step to 12 reports 11 and 12, while a step to 13 reports 13 alone.
    profile().maxExp = globals().userSession.maxLvl = newExp;
    for (int exp = firstReached; exp <= newExp; ++exp)
        reportBlockOpened(exp);
    for (int exp = firstReached; exp <= newExp; ++exp)
        reportLevelAchieved(exp);
}

} // namespace

void AppManager::logAnalyticsEvents(const std::string& evt, bool logAppFlyerEvent) {
    try {
        if (logAppFlyerEvent)
            attribution().sendEvent(evt, createAFEvent());
        // Covers the choice between sending and queueing; without it an event could join the queue
        // just after the flush and stay there.
        const auto held = CrashlyticsInit::instance().lock();
        if (globals().isAnalyticsReady)
            analytics().logEvent(evt);
        else
            saveFirebaseEvents(evt);
    } catch (const std::exception& error) {
        log::error("Exception in logAnalyticsEvents = {}", error.what());
        SignInFlow::report(Constants::Failure);
    }
}

// Call it with the analytics lock held; it must not take the lock itself, as `logAnalyticsEvents`
// already has it.
void AppManager::saveFirebaseEvents(const std::string& evt) {
    globals().pendingAnalyticsEvents.push_back(evt);
}

// The caller holds the analytics lock. The queue is swapped for an empty one first, so a second
// call does not send the same events again.
void AppManager::logFirebasePendingEvents() {
    for (const std::string& evt : std::exchange(globals().pendingAnalyticsEvents, {}))
        analytics().logEvent(evt);
}

AttributionParams AppManager::createAFEvent() {
    AttributionParams params;
    try {
        const UserProfile& player = profile();
        params.set("lvl", player.exp)
            .set("cih", player.stars)
            .set("abTest", player.abTest)
            .set("abTestId", player.abTestId)
            .set("adRev", player.adRev)
            .set("drCount", player.drCount)
            .set("hammer", player.hammer)
            .set("installVersion", player.installVersion)
            .set("ints", player.ints)
            .set("isAddFree", player.isAddFree)
            .set("isIAPUser", player.isIAPUser)
            .set("maxExp", player.maxExp)
            .set("rv", player.rv)
            .set("swap", player.swap)
            .set("undo", player.undo)
            .set("bomb", player.bomb)
            .set("x2", player.x2)
            .set("shuf", player.shuf)
            .set("du", player.du);
    } catch (const std::exception& error) {
        log::error("{}", error.what());
        SignInFlow::report(Constants::Failure);
    }
    // After an exception this still returns the fields set up to then.
    return params;
}

void AppManager::NewBlockUnlocked(int newExp) {
    profile().exp = globals().userSession.minLvl = newExp;
    try {
        // Counts every call, even when the block is no new best.
        prefs().setInt(blocksOpenKey, platform::addClamped(prefs().getInt(blocksOpenKey), 1));
        if (newExp > profile().maxExp)
            raiseMaxExp(newExp);
    } catch (const std::exception& error) {
        log::error("Excep: New Block open: {}\n{}", newExp, error.what());
    }
}

bool AppManager::doLogEventForBlock(int val) const {
    // Exponents 10, 20 and 30 pass by the step; 23 passes only if the list names it.
    return val % reportedExponentStep == 0 || std::ranges::count(UIGlobals::evt_blocksExp_Attr, val) > 0;
}

// Goes by calendar day, so opens at 23:59 and 00:01 are both reported. Before the ad manager is
// ready no date is stored, so a later call that day can still send the event.
void AppManager::HandleAppOpenEvent() {
    if (!ApplovinManager::instance().isInitialized())
        return;
    // With no stored date the default lies three days back, which cannot match today, so the first
    // open is reported.
    if (prefs().getDateTime(lastAppOpenDateKey, now().addDays(-unknownAppOpenDaysAgo)).date() == now().date())
        return;
    prefs().setDateTime(lastAppOpenDateKey, now());
    attribution().sendEvent("AppOpen", createAFEvent().set("val2", prefs().getInt(blocksOpenKey)));
}

void AppManager::TestCrash() {
    crashReporter().recordException("Crash reporter test exception");
    crashReporter().log("Test Log Message");
    log::info("A test exception was reported");
}

} // namespace zentiq
