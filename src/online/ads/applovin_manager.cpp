/*
 * Starts the mediation service, applies consent and sound settings to it, and manages the banner.
 * initAppLovin asks for the start, and onAppLovinInitCallBack then sets up the ad formats, the
 * revenue listener and the settings. The banner is made once its bid is in and may later be
 * dropped and made again; isBannerAtTop records both that it exists and where. Calls that need the
 * running service do nothing before it is initialised.
 */
#include "online/ads/applovin_manager.h"

#include "app/app_manager.h"
#include "app/event_bus.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/scheduler.h"
#include "app/screens/blocking_screen.h"
#include "online/ads/ad_revenue.h"
#include "online/ads/ads_manager.h"
#include "online/ads/pacing.h"
#include "online/ads/pre_bidding.h"
#include "online/analytics/apps_flyer_init.h"
#include "online/analytics/game_analytics_manager.h"
#include "online/main_thread.h"
#include "platform/settings.h"

#include <utility>

namespace zentiq {
namespace {

using platform::AdEvent;
using platform::AdFormat;
using platform::AdNotice;

constexpr double videoCheckInterval = 15;

void showBannerDebug(std::string_view event) {
    ApplovinManager::showDebug(fmt::format("****************************  {}  ************************", event));
}

} // namespace

ApplovinManager::ApplovinManager() : banner{AdFormat::Banner, platform::settings().text("bannerAdUnitId")} {}

// initAmazon runs on every call, while the exchange lets only the first one reach the mediation
// service. The flag marks the request and not its success, so it holds while the answer is still
// on its way.
void ApplovinManager::initAppLovin() {
    PreBidding::initAmazon();
    // A sign-in runs the start-up again, possibly before the service has answered the first.
    if (std::exchange(isStartRequested, true))
        return;
    sdk.initialize(platform::settings().text("mediationSdkKey"), profile().userId,
                   onMainThread<platform::MediationConfiguration>({this, &ApplovinManager::onAppLovinInitCallBack}));
}

bool ApplovinManager::isInitialized() const {
    return sdk.isInitialized();
}

void ApplovinManager::onAppLovinInitCallBack(platform::MediationConfiguration sdkConfiguration) {
    AppsFlyerInit::instance().init();
    InitializeAds();
    InitializeRevPaidEvents();

    const bool isDeveloper = app().isDeveloper();
    sdk.setVerboseLogging(isDeveloper);
    attribution().setDebug(isDeveloper);

    if (sdkConfiguration.consentRulesApply) {
        globals().isMaxConsentApply = true;
        // updateApplovinConsent does nothing before the service is up, so an answer the player
        // gave earlier is passed on here. Without PrivacyDone no consent value is sent.
        if (prefs().has(PrefKeys::PrivacyDone))
            updateApplovinConsent();
    }
    // setMuted is ignored before initialisation too, so the current sound setting has to be
    // applied now.
    setMuted(!globals().gameSettings.sounds);
    GameAnalyticsManager::init();
}

void ApplovinManager::InitializeAds() {
    sdk.setAgeRestricted(false);
    initAmazonBannerAds();
    InitializeInterstitial();
    InitializeRewardedAds();
    // A video can become available without a new load, for instance when a paying user's wait runs
    // out, so the buttons are told by timer too.
    SchedulerManager::addNewEvent({&ads(), &AdsManager::checkForRV}, videoCheckInterval, true);
}

void ApplovinManager::InitializeRevPaidEvents() {
    sdk.listenForRevenue(onMainThread<platform::AdInfo>({this, OnAdRevenuePaidEvent}));
}

// An adConsent of 0 or more counts as consent. The two settings have opposite senses: with -1 the
// service gets setDoNotSell(true) when CCPA is stored, and setHasUserConsent(false) when it is
// not.
void ApplovinManager::updateApplovinConsent() {
    if (!isInitialized())
        return;
    const bool consents = profile().adConsent >= 0;
    if (prefs().has(PrefKeys::CCPA))
        sdk.setDoNotSell(!consents);
    else
        sdk.setHasUserConsent(consents);
}

void ApplovinManager::setMuted(bool muted) {
    if (isInitialized())
        sdk.setMuted(muted);
}

void ApplovinManager::initMediationDebug() {
    sdk.showDebugger();
}

void ApplovinManager::showDebug(std::string_view debugStr) {
    if (uiGlobals().isDeveloperUser)
        log::info("ApplovinManager: {}", debugStr);
}

void ApplovinManager::initAmazonBannerAds() {
    PreBidding::bidFor(banner, {this, &ApplovinManager::createBannerAds});
}

void ApplovinManager::createBannerAds() {
    // Set before the ad-free check, so that showBanner can make the banner later if the player has
    // ads by then.
    isBannerBidIn = true;
    // An ad-free player has none, and its first load would be booked all the same.
    if (AdPacing::isAdFree())
        return;
    isBannerAtTop = globals().isTopBanner;
    sdk.createBanner(
        banner,
        {.atTop = globals().isTopBanner, .adaptive = globals().isAdaptivebanner, .background = black.withAlpha(0)});
    sdk.listen(AdFormat::Banner, onMainThread<AdNotice>({this, &ApplovinManager::onBannerNotice}));
}

void ApplovinManager::reInitBannerAd() {
    sdk.destroyBanner(banner);
    createBannerAds();
}

// The exchange empties isBannerAtTop as it tests it. A second call, or one before any banner was
// made, does nothing, and a late Loaded notice is then ignored.
void ApplovinManager::dropBanner() {
    if (std::exchange(isBannerAtTop, std::nullopt))
        sdk.destroyBanner(banner);
}

// True means that the service was asked to show the banner, not that an ad has loaded; that is
// reported through onBannerNotice. False comes back before initialisation or while a blocking
// screen is due.
bool ApplovinManager::showBanner() {
    if (!isInitialized() || BlockingScreen::isDue())
        return false;
    // The screens keep room for it where the latest remote setting says, and it would cover their buttons elsewhere.
    if (isBannerAtTop && *isBannerAtTop != globals().isTopBanner)
        reInitBannerAd();
    else if (!isBannerAtTop && isBannerBidIn)
        createBannerAds();
    sdk.setBannerVisible(banner, true);
    return true;
}

void ApplovinManager::hideBanner() {
    if (isInitialized())
        sdk.setBannerVisible(banner, false);
}

void ApplovinManager::stopBannerAutoRefresh() {
    setBannerAutoRefresh(false);
}

void ApplovinManager::startBannerAutoRefresh() {
    setBannerAutoRefresh(true);
}

void ApplovinManager::setBannerAutoRefresh(bool refresh) {
    if (isInitialized() && !AdPacing::isAdFree())
        sdk.setBannerAutoRefresh(banner, refresh);
}

void ApplovinManager::onBannerNotice(const AdNotice& notice) {
    switch (notice.event) {
    case AdEvent::Loaded:
        // One on its way when the banner was dropped.
        if (!isBannerAtTop)
            return;
        EventBusManager::publishEvent(EvtType::OnBannerLoaded);
        // Each load that arrives while the banner exists is counted as one banner shown.
        ads().onBannerShown();
        showBannerDebug("OnBannerAdLoadedEvent");
        break;
    case AdEvent::LoadFailed: showBannerDebug("OnBannerAdLoadFailedEvent"); break;
    case AdEvent::Clicked: showBannerDebug("OnBannerAdClickedEvent"); break;
    case AdEvent::Expanded: showBannerDebug("OnBannerAdExpandedEvent"); break;
    case AdEvent::Collapsed: showBannerDebug("OnBannerAdCollapsedEvent"); break;
    default: break;
    }
}

} // namespace zentiq
