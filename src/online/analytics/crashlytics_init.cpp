/*
 * Routes engine faults to the crash reporter and opens analytics once its dependency check
 * succeeds. The check's callback sets the user id, raises the ready flag and sends the waiting
 * events under one lock, so an event from another thread is either queued before the flush or sent
 * directly after it.
 */
#include "online/analytics/crashlytics_init.h"

#include "app/app_manager.h"
#include "app/globals.h"
#include "engine/base/faults.h"
#include "online/analytics/analytics.h"

namespace zentiq {

CrashlyticsInit::CrashlyticsInit() {
    Faults::instance().onFault = {this, [](const std::string& message) { crashReporter().recordException(message); }};
}

void CrashlyticsInit::checkDependencies() {
    {
        // Released before the check starts, since the callback takes the same mutex, which one
        // thread cannot lock twice.
        const auto held = lock();
        userId = profile().userId;
    }
    analytics().checkAndFixDependencies({this, &CrashlyticsInit::onDependenciesChecked});
}

void CrashlyticsInit::onDependenciesChecked(int status) {
    if (status != platform::Analytics::available) {
        log::error("Could not resolve all of the analytics service's dependencies: {}", status);
        return;
    }
    const auto held = lock();
    if (globals().isAnalyticsReady)
        return;
    setReportingUserId(userId);
    globals().isAnalyticsReady = true;
    app().logFirebasePendingEvents();
}

} // namespace zentiq
