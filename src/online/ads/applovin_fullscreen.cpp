/*
 * Runs the load, show and reload cycle of the interstitial and the rewarded video. Each format
 * registers its listener, hands its first load to PreBidding and sets a repeating check that
 * reloads a missing or expired ad. Notices arrive on the main thread, where they update the
 * FullscreenAd, tell AdsManager what happened and start the next load. The rewarded side also
 * keeps isReward, which decides whether hiding the video still has to be reported.
 */
#include "app/codes.h"
#include "app/event_bus.h"
#include "app/scheduler.h"
#include "online/ads/ads_manager.h"
#include "online/ads/applovin_manager.h"
#include "online/ads/pre_bidding.h"
#include "online/main_thread.h"

namespace zentiq {
namespace {

using platform::AdEvent;
using platform::AdFormat;
using platform::AdNotice;

constexpr double reloadCheckInterval = 30;
constexpr double retryDelay = 4;

} // namespace

// The listener goes in before the first load is arranged, so that the load's notice has somewhere
// to go. The check runs every 30 seconds, but needsLoading holds it back until the last request is
// over 180 seconds old.
void ApplovinManager::InitializeInterstitial() {
    sdk.listen(AdFormat::Interstitial, onMainThread<AdNotice>({this, &ApplovinManager::onInterstitialNotice}));
    PreBidding::bidFor(interstitial.unit(), {this, &ApplovinManager::LoadInterstitial});
    SchedulerManager::addNewEvent({this, &ApplovinManager::requestInterstitial}, reloadCheckInterval, true);
}

void ApplovinManager::LoadInterstitial() {
    showDebug("LoadInterstitial called");
    interstitial.load();
}

void ApplovinManager::requestInterstitial() {
    showDebug("requestInterstitial called");
    if (interstitial.needsLoading())
        LoadInterstitial();
}

void ApplovinManager::showInterstitial(std::string_view placement) {
    if (!isInitialized()) {
        log::info("The ad mediation is not initialised");
    } else if (!interstitial.isLoaded()) {
        log::info("Interstitial is not ready to show");
    } else {
        intPlacement = placement;
        interstitial.show(placement);
    }
}

void ApplovinManager::onInterstitialNotice(const AdNotice& notice) {
    switch (notice.event) {
    case AdEvent::Loaded:
        showDebug("OnInterstitialLoadedEvent");
        interstitial.onLoaded(notice.ad);
        break;
    case AdEvent::LoadFailed:
        showDebug("OnInterstitialFailedEvent");
        // The retry calls LoadInterstitial directly. Through requestInterstitial it would be
        // turned away, as the failed request is only seconds old.
        SchedulerManager::addNewEvent({this, &ApplovinManager::LoadInterstitial}, retryDelay, false);
        break;
    case AdEvent::DisplayFailed:
        showDebug("InterstitialFailedToDisplayEvent: errorCode: " + notice.error);
        LoadInterstitial();
        break;
    case AdEvent::Hidden: OnInterstitialHiddenEvent(); break;
    default: break;
    }
}

// The interstitial is booked as shown here, when it closes, and not when it appears. Shown is
// reported before closed, so listeners to OnInterstitialClosed find the counts and times up to
// date.
void ApplovinManager::OnInterstitialHiddenEvent() {
    showDebug("OnInterstitialDismissedEvent");
    ads().onInterstitialShown();
    ads().onInterstitialClosed();
    LoadInterstitial();
    // intPlacement still holds the name given to the last showInterstitial, which is how the
    // closing is tied to an ad break.
    if (intPlacement == AdPlacements::OnAdBreak)
        EventBusManager::publishEvent(EvtType::GoesToBGEarly);
}

void ApplovinManager::InitializeRewardedAds() {
    sdk.listen(AdFormat::Rewarded, onMainThread<AdNotice>({this, &ApplovinManager::onRewardedNotice}));
    PreBidding::bidFor(rewarded.unit(), {this, &ApplovinManager::LoadRewardedAd});
    SchedulerManager::addNewEvent({this, &ApplovinManager::requestRewardedVideo}, reloadCheckInterval, true);
}

void ApplovinManager::LoadRewardedAd() {
    isReward = false;
    showDebug("LoadRewardedAd called");
    rewarded.load();
}

void ApplovinManager::requestRewardedVideo() {
    showDebug("requestRewardedVideo called");
    if (rewarded.needsLoading())
        LoadRewardedAd();
}

// Returns without telling anyone when no video is ready, so the caller must check first, as
// AdsManager::showRewardBaseAd does to answer Failure itself.
void ApplovinManager::showRV(std::string_view placement) {
    if (!rewarded.isLoaded())
        return;
    isReward = false;
    rewarded.show(placement);
}

void ApplovinManager::onRewardedNotice(const AdNotice& notice) {
    switch (notice.event) {
    case AdEvent::Loaded:
        showDebug("OnRewardedAdLoadedEvent");
        // The new expiry must be in place before checkForRV runs. Otherwise the fresh video would
        // be judged by the previous one's time and could be passed over as expired.
        rewarded.onLoaded(notice.ad);
        ads().checkForRV();
        break;
    case AdEvent::LoadFailed:
        showDebug("OnRewardedAdFailedEvent");
        SchedulerManager::addNewEvent({this, &ApplovinManager::LoadRewardedAd}, retryDelay, false);
        break;
    case AdEvent::Displayed:
        showDebug("OnRewardedAdDisplayedEvent");
        ads().onRewardedVideoShown();
        break;
    case AdEvent::Rewarded:
        showDebug("OnRewardedAdReceivedRewardEvent");
        // The reward is paid out on this notice without waiting for the video to close. The flag
        // then keeps Hidden from reporting the same video as closed early.
        isReward = true;
        ads().onRewardedVideoClosed(true);
        break;
    case AdEvent::Hidden:
        showDebug("OnRewardedAdDismissedEvent");
        if (!isReward)
            ads().onRewardedVideoClosed(false);
        // Loading clears isReward, so it has to follow the test above.
        LoadRewardedAd();
        break;
    case AdEvent::DisplayFailed:
        showDebug("OnRewardedAdFailedToDisplayEvent");
        ads().OnRewardedAdFailedToStart();
        LoadRewardedAd();
        break;
    default: break;
    }
}

} // namespace zentiq
