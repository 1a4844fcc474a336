#pragma once

#include "engine/base/callback.h"
#include "engine/base/color.h"
#include "engine/base/instance.h"

#include <string>
#include <string_view>

namespace zentiq::platform {

enum class AdFormat { Banner, Interstitial, Rewarded };

constexpr std::string_view nameOf(AdFormat format) {
    return format == AdFormat::Banner ? "BANNER" : format == AdFormat::Interstitial ? "INTER" : "REWARDED";
}

enum class AdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Expanded, Collapsed, Rewarded, Hidden };

struct AdUnit {
    AdFormat format = AdFormat::Banner;
    std::string id;
};

struct AdInfo {
    std::string adUnitId;
    /// The network that served the ad.
    std::string networkName;
    std::string adFormat;
    /// In US dollars.
    double revenue = 0;
};

struct AdNotice {
    AdEvent event = AdEvent::Loaded;
    AdInfo ad;
    std::string error;
};

struct MediationConfiguration {
    bool consentRulesApply = false;
};

struct BannerOptions {
    bool atTop = false;
    bool adaptive = false;
    engine::Color background;
};

/// The service that picks, loads and shows ads. It is called on the main thread and notifies on another.
class AdMediation : public engine::Instance<AdMediation> {
public:
    /// Canvas units that the banner takes at its edge of the display.
    static constexpr float bannerHeight = 150;

    virtual ~AdMediation() = default;

    /// The platform's own name, for revenue reports.
    virtual std::string name() const = 0;
    virtual void initialize(const std::string& sdkKey, const std::string& userId,
                            engine::Callback<MediationConfiguration> onInitialized) = 0;
    virtual bool isInitialized() const = 0;
    virtual bool isTablet() const = 0;

    /// Each replaces the earlier listener.
    virtual void listen(AdFormat format, engine::Callback<AdNotice> listener) = 0;
    virtual void listenForRevenue(engine::Callback<AdInfo> listener) = 0;

    virtual void setHasUserConsent(bool consent) = 0;
    virtual void setDoNotSell(bool doNotSell) = 0;
    virtual void setAgeRestricted(bool restricted) = 0;
    virtual void setMuted(bool muted) = 0;
    virtual void setVerboseLogging(bool verbose) = 0;
    virtual void showDebugger() = 0;

    /// Carries a value, such as a bid, into the unit's next load.
    virtual void setLocalExtraParameter(const AdUnit& unit, std::string_view key, const std::string& value) = 0;

    virtual void load(const AdUnit& unit) = 0;
    virtual bool isReady(const AdUnit& unit) const = 0;
    virtual void show(const AdUnit& unit) = 0;

    /// The banner starts loading, and stays hidden until it is shown.
    virtual void createBanner(const AdUnit& unit, const BannerOptions& options) = 0;
    virtual void destroyBanner(const AdUnit& unit) = 0;
    virtual void setBannerVisible(const AdUnit& unit, bool visible) = 0;
    virtual void setBannerAutoRefresh(const AdUnit& unit, bool refresh) = 0;
};

struct BidRequest {
    AdFormat format = AdFormat::Banner;
    std::string slotId;
    int width = 0;
    int height = 0;
};

struct Bid {
    bool succeeded = false;
    /// The bid response, or the error.
    std::string payload;
};

/// The second ad network, which bids ahead of the mediation's own auction. It too answers on another thread.
class AdBidder : public engine::Instance<AdBidder> {
public:
    /// The mediation's local extra parameters that carry a bid.
    static constexpr std::string_view responseParameter = "bid_response";
    static constexpr std::string_view errorParameter = "bid_error";

    virtual ~AdBidder() = default;

    virtual void initialize(const std::string& appKey, const std::string& mediator) = 0;
    virtual void requestBid(const BidRequest& request, engine::Callback<Bid> done) = 0;
};

} // namespace zentiq::platform
