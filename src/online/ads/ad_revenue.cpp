/*
 * Handles the income from one ad impression: it goes to analytics and attribution as a single
 * amount, and is then added to the running total in the player's profile.
 */
#include "online/ads/ad_revenue.h"

#include "app/app_manager.h"
#include "app/globals.h"
#include "online/ads/applovin_manager.h"
#include "online/analytics/analytics.h"
#include "platform/parse.h"

#include <cmath>

namespace zentiq {
namespace {

constexpr auto currency = "USD";
constexpr double millionths = 1e6;

// Both reports carry the unrounded revenue of this impression alone, not the total.
void reportImpression(const platform::AdInfo& ad) {
    const std::string mediation = platform::AdMediation::instance().name();
    analytics().logEvent("custom_ad_impression",
                         {
                             {"ad_platform", mediation},
                             {"ad_source", ad.networkName == "Google AdMob" ? "admob" : ad.networkName},
                             {"ad_unit_name", ad.adUnitId},
                             {"ad_format", ad.adFormat},
                             {"value", ad.revenue},
                             {"currency", currency},
                         });
    attribution().logAdRevenue({
        .network = ad.networkName,
        .mediationNetwork = mediation,
        .amount = ad.revenue,
        .currency = currency,
        .extras = {{"userId", profile().userId}},
    });
}

// The total is kept as text, and text that is not a number counts as 0.
void addToProfile(double revenue) {
    const double previous = platform::parseDouble(profile().adRev).value_or(0);
    // Rounding to millionths stops binary fractions from piling up: 0.1 + 0.2 is stored as "0.3",
    // not 0.30000000000000004. An amount below half a millionth leaves a rounded total unchanged.
    const double total = std::nearbyint((previous + revenue) * millionths) / millionths;
    profile().adRev = fmt::format("{:.15G}", total);
    // The new total must be in the profile before it is handed over here.
    app().updateUserProfile(profile(), false);
    ApplovinManager::showDebug(fmt::format("Previous Rev UP: {}, impRev:{}, newTotalRev:{}, UP Ad Rev: {}", previous,
                                           revenue, total, profile().adRev));
}

} // namespace

void OnAdRevenuePaidEvent(const platform::AdInfo& adInfo) {
    reportImpression(adInfo);
    addToProfile(adInfo.revenue);
}

} // namespace zentiq
