#pragma once

#include "app/common.h"
#include "platform/ad_mediation.h"

#include <string_view>

namespace zentiq {

/// The interstitial or the rewarded video: a unit that is loaded, trusted for a while, and shown.
class FullscreenAd {
public:
    /// All that differs between the two.
    struct Kind;
    static const Kind interstitial;
    static const Kind rewarded;

    explicit FullscreenAd(const Kind& kind);

    const platform::AdUnit& unit() const { return unit_; }
    bool isLoaded() const;
    bool isExpired() const;
    /// Whether there is nothing to show and the last request is old enough to give up on.
    bool needsLoading() const;

    void load();
    /// Starts the time for which the ad is trusted.
    void onLoaded(const platform::AdInfo& ad);
    void show(std::string_view placement);

private:
    const Kind& kind;
    platform::AdUnit unit_;
};

} // namespace zentiq
