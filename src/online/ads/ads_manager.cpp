/*
 * Decides whether an ad may show and books the ones that did. Requests from the game pass the
 * pacing checks here and go on to ApplovinManager, whose notices come back through the on...
 * methods to update counts, preferences and events. A rewarded video also carries the caller's
 * callback in statusCallBack from showRewardBaseAd to whichever ending comes first. The spacing of
 * interstitials rests on globals().lastIntShownDT, which is written when one has been closed.
 */
#include "online/ads/ads_manager.h"

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/event_bus.h"
#include "app/features_types.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "online/ads/applovin_manager.h"
#include "online/ads/pacing.h"
#include "rewards/quests/daily_quest_manager.h"

#include <utility>

namespace zentiq {
namespace {

using namespace AdPacing;

constexpr auto lastGateCheckKey = "lastINTCheckDt";

// In seconds; the defaults hold while there is no remote row.
constexpr int defaultMainGap = 120;
constexpr int defaultInstallAge = 120;
constexpr int defaultBackgroundGap = 180;
constexpr int defaultAdBreakGap = 180;
constexpr double payingUserAdBreakExtra = 40;
constexpr double recentGateCheck = 300;

ApplovinManager& wrapper() {
    return ApplovinManager::instance();
}

double interstitialSetting(std::string FeaturesConfig::*tag, int whenMissing) {
    return remoteNumber(FeaturesTypes::INTERSTITIAL_ADS, tag, whenMissing);
}

bool hasPassed(double gap, DateTime since) {
    return now() > since.addSeconds(gap);
}

// The age is read before the install date is stored. The first call therefore sees 0, which the
// default of 120 seconds refuses, and leaves a date from which later calls count.
bool isInstallOldEnough() {
    const double age = secondsSince(PrefKeys::installDt);
    if (!prefs().has(PrefKeys::installDt))
        prefs().setDateTime(PrefKeys::installDt, now());
    return age > interstitialSetting(&FeaturesConfig::tag2, defaultInstallAge);
}

// Ad breaks and the main placements count from the last interstitial, a return from the background
// from the time the game went there. With the defaults, an ad break waits 180 seconds, or 220 for
// a paying user. A placement not named here is refused.
bool isPlacementDue(std::string_view placement) {
    using namespace AdPlacements;
    if (placement == OnAdBreak) {
        const double gap = interstitialSetting(&FeaturesConfig::tag4, defaultAdBreakGap) +
                           (isPayingUser() ? payingUserAdBreakExtra : 0);
        // An ad break whose total gap is zero or less is refused, however long ago the last
        // interstitial was.
        return gap > 0 && hasPassed(gap, globals().lastIntShownDT);
    }
    if (placement == ReturnFromBG)
        return hasPassed(interstitialSetting(&FeaturesConfig::tag3, defaultBackgroundGap), globals().appBGDT);
    if (placement == OnGameOver || placement == HomeScreen || placement == NewBlockOpen)
        return hasPassed(interstitialSetting(&FeaturesConfig::tag1, defaultMainGap), globals().lastIntShownDT);
    return false;
}

} // namespace

void AdsManager::showBanner() {
    if (isAdFree())
        return dropBanner();
    isBannerShown_ = wrapper().showBanner();
}

void AdsManager::dropBanner() {
    wrapper().hideBanner();
    wrapper().dropBanner();
    isBannerShown_ = false;
}

void AdsManager::hideBanner() {
    wrapper().hideBanner();
    isBannerShown_ = false;
}

void AdsManager::onBannerShown() {
    ++globals().userSession.bnrShow;
    ++globals().bnr;
}

// This is more than a query: it stores the time of the check even when the answer is no, and
// ResetInterstitialOnBG reads that time. The install date is touched only once an unexpired
// interstitial is loaded, since the checks stop at the first failure.
bool AdsManager::doShowIntersialForGame(std::string_view placement) {
    prefs().setDateTime(lastGateCheckKey, now());
    return !isAdFree() && isIntsLoaded() && !wrapper().checkIfINTAdExpired() && isInstallOldEnough() &&
           isPlacementDue(placement);
}

void AdsManager::showInterstitial(std::string_view placement) {
    if (!isAdFree() && doShowIntersialForGame(placement))
        wrapper().showInterstitial(placement);
}

bool AdsManager::isIntsLoaded() const {
    return wrapper().isInterstitialLoaded();
}

// Moves lastINTDt to now unless the gate was checked recently. A check 200 seconds ago leaves it
// alone, and one 301 seconds ago moves it. An age that rounds to 0 does not count as recent, and
// with no check stored both times become now.
void AdsManager::ResetInterstitialOnBG() {
    if (!prefs().has(lastGateCheckKey))
        prefs().setDateTime(lastGateCheckKey, now());
    else if (const double age = secondsSince(lastGateCheckKey); age != 0 && age <= recentGateCheck)
        return;
    prefs().setDateTime(PrefKeys::lastINTDt, now());
}

// The wrapper calls this when the ad is hidden, so the gap to the next interstitial runs from its
// closing and the time spent watching is not part of it.
void AdsManager::onInterstitialShown() {
    app().SetLevelCompleteAdvertStatus(1);
    ++globals().userSession.intShow;
    ++globals().ints;
    prefs().setDateTime(PrefKeys::lastINTDt, now());
    app().logAnalyticsEvents("INT", true);
    globals().lastIntShownDT = now();
}

void AdsManager::onInterstitialClosed() {
    // FullscreenAd::show raised this flag when the ad was started.
    globals().blockInterstitialAds = false;
    EventBusManager::publishEvent(EvtType::OnInterstitialClosed);
}

bool AdsManager::isRewardedVideoAvailable() const {
    if (!app().isFeatureAvailable(FeaturesTypes::REWARDED_ADS) || !wrapper().isRVLoaded() ||
        wrapper().checkIfRVExpired())
        return false;
    // Paying users must also wait: the seconds since their last finished video have to exceed
    // tag3. For others a loaded, unexpired video is enough.
    return !isPayingUser() ||
           secondsSince(PrefKeys::lastTimeRVShown) > remoteNumber(FeaturesTypes::REWARDED_ADS, &FeaturesConfig::tag3);
}

// This runs on a timer as well as after a load, so VideoAdLoaded can be published many times for
// the same video, and its listeners must bear the repeats.
void AdsManager::checkForRV() {
    if (isRewardedVideoAvailable())
        EventBusManager::publishEvent(EvtType::VideoAdLoaded);
}

void AdsManager::onRewardedVideoLoaded() {
    checkForRV();
}

void AdsManager::onRewardedVideoExpired() {
    EventBusManager::publishEvent(EvtType::VideoAdExpired);
}

void AdsManager::requestRewardBaseAd(const Callback<int>& callBackMethod) const {
    callBackMethod(wrapper().isRVLoaded() ? Constants::Success : Constants::Failure);
}

// The callback is stored before anything can answer, because the failure path takes it from
// statusCallBack. With no video loaded, the caller hears Failure before this returns.
void AdsManager::showRewardBaseAd(Callback<int> callBackMethod, std::string_view placement) {
    statusCallBack = std::move(callBackMethod);
    if (wrapper().isRVLoaded())
        wrapper().showRV(placement);
    else
        OnRewardedAdFailedToStart();
}

void AdsManager::onRewardedVideoShown() {
    if (statusCallBack)
        (*statusCallBack)(Constants::VideoPlayStarts);
}

// An ending drops the callback before it calls it, so that the caller may start the next video from there.
void AdsManager::onRewardedVideoClosed(bool isReward) {
    globals().blockInterstitialAds = false;
    // Emptying the member also makes a second ending harmless to the caller: it finds no callback
    // and returns without counting the video twice.
    const auto caller = std::exchange(statusCallBack, std::nullopt);
    if (!caller)
        return;
    if (isReward)
        // The video's counts, the quest's among them, land with whatever the caller credits for it.
        app().tryStore([&] { setVariableOnRvFinished(*caller); });
    else
        (*caller)(Constants::VideoClosedBeforePlay);
}

void AdsManager::OnRewardedAdFailedToStart() {
    if (const auto caller = std::exchange(statusCallBack, std::nullopt))
        (*caller)(Constants::Failure);
}

// The order matters to the callback. It runs after the level count and the last video time are
// reset, so pacing checks made from it see this video, but before updateTodayRvCount, so the day's
// count does not include it yet.
void AdsManager::setVariableOnRvFinished(const Callback<int>& caller) {
    DailyQuestManager::instance().updateDailyQuestData(DailyQuestTypes::Video, 1);
    prefs().setInt(PrefKeys::levelSinceLastRV, 0);
    prefs().setDateTime(PrefKeys::lastTimeRVShown, now());
    ++globals().userSession.rvShow;
    ++globals().rv;
    caller(Constants::Success);
    app().logAnalyticsEvents("RV", true);
    app().updateTodayRvCount();
}

} // namespace zentiq
