#pragma once

#include "app/common.h"

#include <optional>
#include <string_view>

namespace zentiq {

/// The game's one door to advertising. It decides whether an ad may show and counts those that did; loading and
/// showing them is the mediation wrapper's work. Placements are the names in `AdPlacements`.
class AdsManager : public Instance<AdsManager>, public Owner {
public:
    /// For an ad-free player it drops the banner instead, so that no screen brings it back.
    void showBanner();
    void hideBanner();
    /// Takes the banner down and ends its loads: an ad-free player has none. `showBanner` makes it again for a
    /// player with ads.
    void dropBanner();
    bool isBannerShown() const { return isBannerShown_; }

    /// Whether the pacing rules admit an interstitial at this placement now.
    bool doShowIntersialForGame(std::string_view placement);
    /// Does nothing unless the pacing rules admit it.
    void showInterstitial(std::string_view placement);
    void ResetInterstitialOnBG();
    bool isIntsLoaded() const;

    bool isRewardedVideoAvailable() const;
    /// The callback hears `VideoPlayStarts` if the video starts, then exactly one of `Success`,
    /// `VideoClosedBeforePlay` and `Failure`. Screens open `VideoAd` instead of calling this.
    void showRewardBaseAd(Callback<int> callBackMethod, std::string_view placement);
    /// Answers at once: `Success` when a video is loaded, else `Failure`.
    void requestRewardBaseAd(const Callback<int>& callBackMethod) const;
    /// Tells the video buttons when a video can be offered.
    void checkForRV();
    void onRewardedVideoLoaded();
    void onRewardedVideoExpired();

    // What the mediation wrapper reports.
    void onBannerShown();
    void onInterstitialShown();
    void onInterstitialClosed();
    void onRewardedVideoShown();
    void onRewardedVideoClosed(bool isReward);
    void OnRewardedAdFailedToStart();

private:
    void setVariableOnRvFinished(const Callback<int>& caller);

    /// Set while a video is under way. The video counts even if the callback's owner has gone meanwhile.
    std::optional<Callback<int>> statusCallBack;
    bool isBannerShown_ = false;
};

inline AdsManager& ads() {
    return AdsManager::instance();
}

} // namespace zentiq
