#pragma once

#include "app/common.h"
#include "online/ads/fullscreen_ad.h"
#include "platform/ad_mediation.h"

#include <string_view>

namespace zentiq {

/// The wrapper round the mediation service and the second ad network. It starts them, keeps one ad of each format
/// loaded, and brings their notices to the main thread. Game code shows ads through `AdsManager`.
class ApplovinManager : public Instance<ApplovinManager>, public Owner {
public:
    ApplovinManager();

    /// Runs at every start-up, and starts the services only the first time.
    void initAppLovin();
    bool isInitialized() const;
    void updateApplovinConsent();
    /// True silences ads: pass `!gameSettings.sounds`.
    void setMuted(bool muted);
    void initMediationDebug();

    /// False while the service has not started. Makes the banner again if it was dropped.
    bool showBanner();
    void hideBanner();
    /// Destroys the banner, which ends its loads, for a player who has become ad-free.
    void dropBanner();
    /// Makes the banner anew, after its position or kind has changed.
    void reInitBannerAd();
    void stopBannerAutoRefresh();
    void startBannerAutoRefresh();

    bool isInterstitialLoaded() const { return interstitial.isLoaded(); }
    bool checkIfINTAdExpired() const { return interstitial.isExpired(); }
    void showInterstitial(std::string_view placement);

    bool isRVLoaded() const { return rewarded.isLoaded(); }
    bool checkIfRVExpired() const { return rewarded.isExpired(); }
    void showRV(std::string_view placement);

    /// Logs for developer users only.
    static void showDebug(std::string_view debugStr);

private:
    void onAppLovinInitCallBack(platform::MediationConfiguration sdkConfiguration);
    void InitializeAds();
    void InitializeRevPaidEvents();

    void initAmazonBannerAds();
    void createBannerAds();
    void setBannerAutoRefresh(bool refresh);
    void onBannerNotice(const platform::AdNotice& notice);

    void InitializeInterstitial();
    void LoadInterstitial();
    void requestInterstitial();
    void onInterstitialNotice(const platform::AdNotice& notice);
    void OnInterstitialHiddenEvent();

    void InitializeRewardedAds();
    void LoadRewardedAd();
    void requestRewardedVideo();
    void onRewardedNotice(const platform::AdNotice& notice);

    platform::AdMediation& sdk = platform::AdMediation::instance();
    platform::AdUnit banner;
    /// Where the banner was made; empty until it has been, and while it is dropped.
    std::optional<bool> isBannerAtTop;
    /// Its bid is in, so that it can be made at once.
    bool isBannerBidIn = false;
    FullscreenAd interstitial{FullscreenAd::interstitial};
    FullscreenAd rewarded{FullscreenAd::rewarded};
    std::string intPlacement;
    bool isStartRequested = false;
    bool isReward = false;
};

} // namespace zentiq
