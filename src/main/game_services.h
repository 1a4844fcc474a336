#pragma once

#include "online/ads/ads_manager.h"
#include "online/ads/applovin_manager.h"
#include "online/analytics/apps_flyer_init.h"
#include "online/analytics/crashlytics_init.h"
#include "online/analytics/debug_logs_manager.h"
#include "online/push/push_notifications_manager.h"

namespace zentiq {

/// The game's own services, in the order they are made. Each may use those above it, also while it is destroyed.
struct GameServices {
    // State and storage

    // Look and sound

    // Rules

    // Online and ads
    CrashlyticsInit crashlytics;
    AppsFlyerInit appsFlyer;
    DebugLogsManager debugLogs;
    PushNotificationsManager push;
    ApplovinManager adMediation;
    AdsManager ads;
};

} // namespace zentiq
