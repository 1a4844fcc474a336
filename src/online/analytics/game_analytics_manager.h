#pragma once

#include "app/globals.h"
#include "online/analytics/analytics.h"

namespace zentiq::GameAnalyticsManager {

/// Starts the progression service under the player's id.
inline void init() {
    progression().setCustomId(profile().userId);
    progression().initialize();
}

} // namespace zentiq::GameAnalyticsManager
