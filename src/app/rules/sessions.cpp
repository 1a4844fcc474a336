/*
 * Measures play sessions and reports them to the backend, along with a description of the device.
 * The running session is kept in the global state: userSessionStarts overwrites it, and
 * syncUserSession stamps its end and sends it. A session must therefore be synced before the next
 * one starts, or its start time is lost.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/records/record_json.h"
#include "app/utillites.h"
#include "online/backend/vesk_http_request.h"
#include "platform/device.h"

#include <cmath>

namespace zentiq {

namespace {

constexpr double longestUnreportedSeconds = 15;

// The length is judged after rounding: 0.4 seconds becomes 0 and is reported, 15.4 becomes 15 and
// is dropped, 15.6 becomes 16 and is reported.
void endAndReport(UserSession& session) {
    session.eDt = now();
    // A session without a start takes its end as its start, which gives it no length, so it is
    // reported as a launch.
    if (session.sDt == DateTime())
        session.sDt = session.eDt;
    // Halves go to the even neighbour.
    session.time = std::nearbyint((session.eDt - session.sDt).totalSeconds());
    // A session of no length is how the backend counts launches.
    if (session.time != 0 && session.time <= longestUnreportedSeconds)
        return;

    Json report = toJson(session);
    // Both times are sent as the time of day alone, so a session that crosses midnight has an end
    // that reads earlier than its start.
    for (const auto& [key, time] : {std::pair{"sDt", session.sDt}, {"eDt", session.eDt}}) {
        report.erase(key);
        report.set(key, time.format("HH:mm:ss"));
    }
    VESKHttpRequest({}, Constants::saveUserSession, report.dump());
}

// Numbers and flags are sent as text, the flags as "True" and "False" with a capital.
Json deviceReport(const platform::DeviceFacts& facts) {
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    return Json::object({
        {"operatingSystem", facts.operatingSystem},
        {"deviceModel", facts.deviceModel},
        {"deviceType", facts.deviceType},
        {"deviceUniqueIdentifier", facts.deviceUniqueIdentifier},
        {"operatingSystemFamily", facts.operatingSystemFamily},
        {"processorCount", std::to_string(facts.processorCount)},
        {"processorFrequency", std::to_string(facts.processorFrequency)},
        {"processorType", facts.processorType},
        {"systemMemorySize", std::to_string(facts.systemMemorySize)},
        {"graphicsDeviceType", facts.graphicsDeviceType},
        {"graphicsDeviceVendor", facts.graphicsDeviceVendor},
        {"graphicsMemorySize", std::to_string(facts.graphicsMemorySize)},
        {"supportsVibration", flag(facts.supportsVibration)},
        {"supportsLocationService", flag(facts.supportsLocationService)},
        {"supportsAccelerometer", flag(facts.supportsAccelerometer)},
        {"supportsMotionVectors", flag(facts.supportsMotionVectors)},
        {"supportsGyroscope", flag(facts.supportsGyroscope)},
    });
}

} // namespace

// The start is set first, so the time spent on the profile and the scheduler counts as part of the
// session.
void AppManager::userSessionStarts() {
    globals().userSession = {.sDt = now()};
    setupUserProfile();
    APIScheduler();
}

void AppManager::syncUserSession(bool) {
    if (isFeatureAvailable(FeaturesTypes::UserSession))
        endAndReport(globals().userSession);
    // Runs even when session reports are switched off.
    HandleAppOpenEvent();
}

void AppManager::syncUserSessionOnLevelComplete() {
    if (!Utillites::isInternetAvailable())
        return;
    // A missing row does not stop the method here; only a row whose tag1 is zero or less does. The
    // report itself still depends on isFeatureAvailable.
    if (const auto row = GetFeaturesConfig(FeaturesTypes::UserSession); row && tagNumber(row->tag1) <= 0)
        return;
    syncUserSession();
    userSessionStarts();
}

void AppManager::syncSystemInfoToCloud() {
    // The mark is only read here, so the facts are sent again at each call until it has been set.
    if (Utillites::isInternetAvailable() && !prefs().has(PrefKeys::isDeviceInfoSynced))
        VESKHttpRequest({}, Constants::updateUserDeviceInfo, deviceReport(platform::Device::instance().facts()).dump());
}

} // namespace zentiq
