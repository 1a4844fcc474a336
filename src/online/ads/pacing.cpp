/*
 * Supplies the ad rules with remote numbers, elapsed times, clamped counters and the player's ad
 * status.
 */
#include "online/ads/pacing.h"

#include "app/globals.h"
#include "app/storage/database_manager.h"
#include "platform/parse.h"

#include <cmath>

namespace zentiq::AdPacing {

int remoteNumber(int featureType, std::string FeaturesConfig::*tag, int whenMissing) {
    const auto row = database().GetFeaturesConfig(featureType);
    return row ? tagNumber(*row.*tag) : whenMissing;
}

// The current time doubles as the default, so a missing key gives exactly 0. A stored time ahead
// of the clock gives a negative number.
double secondsSince(std::string_view key) {
    const DateTime current = now();
    return std::nearbyint((current - prefs().getDateTime(key, current)).totalSeconds());
}

void addToPreference(std::string_view key, int amount) {
    prefs().setInt(key, platform::addClamped(prefs().getInt(key), amount));
}

bool isAdFree() {
    // Any status other than NO counts as ad-free.
    return profile().isAddFree != Status::NO;
}

bool isPayingUser() {
    return profile().isIAPUser > 0;
}

} // namespace zentiq::AdPacing
