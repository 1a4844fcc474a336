/*
 * Holds what the interstitial and the rewarded video have in common: loading, readiness, expiry
 * and showing. A Kind supplies the differences, and its member pointers lead to the request and
 * expiry times in Globals, so those times are not kept in the object. load stamps the request,
 * onLoaded sets the expiry, and needsLoading weighs both to tell ApplovinManager's timer whether
 * to ask again.
 */
#include "online/ads/fullscreen_ad.h"

#include "app/app_manager.h"
#include "app/globals.h"
#include "app/screens/blocking_screen.h"
#include "online/ads/applovin_manager.h"
#include "online/analytics/analytics.h"
#include "platform/settings.h"

namespace zentiq {
namespace {

using platform::AdMediation;

constexpr double expiredInMinOtherNw = 240;
constexpr double expiredInMinGoogleMeta = 60;
constexpr double secondsBetweenRequests = 180;

// Matches part of the network's name, with case counting. A name containing "Google AdMob" gives
// the ad 60 minutes, and one with neither text gives it 240.
bool expiresEarly(const std::string& network) {
    return network.find("Meta") != std::string::npos || network.find("Google AdMob") != std::string::npos;
}

} // namespace

struct FullscreenAd::Kind {
    platform::AdFormat format;
    std::string_view unitIdSetting;
    /// Leads the names of its events and its log lines.
    std::string_view tag;
    DateTime Globals::*requestedAt;
    DateTime Globals::*expiresAt;
    std::string_view expiredLine;
    std::string_view expiresEarlyLine;
};

const FullscreenAd::Kind FullscreenAd::interstitial{
    .format = platform::AdFormat::Interstitial,
    .unitIdSetting = "interstitialAdUnitId",
    .tag = "INT",
    .requestedAt = &Globals::INT_REQUEST_DT,
    .expiresAt = &Globals::INT_EXPIRE_DT,
    .expiredLine = "******** INT AD Has Been Expired *********",
    .expiresEarlyLine = "Meta or Google INT ad loaded",
};

const FullscreenAd::Kind FullscreenAd::rewarded{
    .format = platform::AdFormat::Rewarded,
    .unitIdSetting = "rewardedAdUnitId",
    .tag = "RV",
    .requestedAt = &Globals::RV_REQUEST_DT,
    .expiresAt = &Globals::RV_EXPIRE_DT,
    .expiredLine = "******** Rewarded Video Has Been Expired *********",
    .expiresEarlyLine = "Google or Meta",
};

FullscreenAd::FullscreenAd(const Kind& kind)
    : kind(kind), unit_{kind.format, platform::settings().text(kind.unitIdSetting)} {}

bool FullscreenAd::isLoaded() const {
    return AdMediation::instance().isInitialized() && AdMediation::instance().isReady(unit_);
}

// An ad that is not loaded is not expired either, so callers that need a usable ad must check
// isLoaded as well.
bool FullscreenAd::isExpired() const {
    const bool expired = isLoaded() && globals().*kind.expiresAt < now();
    if (expired)
        ApplovinManager::showDebug(kind.expiredLine);
    return expired;
}

// Both conditions are needed. After a request at 12:00:00 the answer stays false through 12:03:00,
// even with nothing loaded, which leaves a slow request time to finish. After that, a missing or
// expired ad makes it true.
bool FullscreenAd::needsLoading() const {
    return now() > (globals().*kind.requestedAt).addSeconds(secondsBetweenRequests) && (!isLoaded() || isExpired());
}

// While a blocking screen is due nothing is requested and the request time stays as it was, so a
// later timer check can try again without a fresh wait.
void FullscreenAd::load() {
    if (BlockingScreen::isDue())
        return;
    AdMediation::instance().load(unit_);
    globals().*kind.requestedAt = now();
}

void FullscreenAd::onLoaded(const platform::AdInfo& ad) {
    const bool early = expiresEarly(ad.networkName);
    const DateTime expiry = now().addMinutes(early ? expiredInMinGoogleMeta : expiredInMinOtherNw);
    globals().*kind.expiresAt = expiry;
    if (early)
        ApplovinManager::showDebug(kind.expiresEarlyLine);
    ApplovinManager::showDebug(fmt::format("{} Ad Loaded: NetworkName: {}, Expire Dt: {}, Load Dt: {}", kind.tag,
                                           ad.networkName, expiry.format(), now().format()));
}

void FullscreenAd::show(std::string_view placement) {
    // Raised before the ad is shown; AdsManager lowers it when the interstitial or the video is
    // reported closed.
    globals().blockInterstitialAds = true;
    AdMediation::instance().show(unit_);
    // The placement becomes part of the event's name, as in INT_ or RV_ followed by the placement.
    attribution().sendEvent(fmt::format("{}_{}", kind.tag, placement), app().createAFEvent());
}

} // namespace zentiq
