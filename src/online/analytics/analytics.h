#pragma once

#include "app/common.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/crash_reporter.h"

// Events with parameters go straight to their service:
//
//     analytics().logEvent(StandardEvents::share, "Native Share", 1);
//     attribution().sendEvent("af_share", {{"af_description", "Native"}});
//     attribution().sendEvent("Hammer", app().createAFEvent().set("val1", cost));
//
// Plain named events go through `app().logAnalyticsEvents`, which holds them until the service is ready.
namespace zentiq {

namespace StandardEvents = platform::StandardEvents;
using platform::AttributionParams;

inline platform::Analytics& analytics() {
    return platform::Analytics::instance();
}

inline platform::Attribution& attribution() {
    return platform::Attribution::instance();
}

inline platform::CrashReporter& crashReporter() {
    return platform::CrashReporter::instance();
}

inline platform::EngineAnalytics& engineAnalytics() {
    return platform::EngineAnalytics::instance();
}

inline platform::Progression& progression() {
    return platform::Progression::instance();
}

/// Tells the analytics service and the crash reporter who is playing.
inline void setReportingUserId(const std::string& userId) {
    analytics().setUserId(userId);
    crashReporter().setUserId(userId);
}

} // namespace zentiq
