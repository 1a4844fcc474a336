/*
 * Picks an ad slot by format and device, asks the bidder for a bid on it, and hands the answer to
 * the mediation. The failure paths run the caller's `next` as well, so an ad load chained to it
 * goes ahead without a bid.
 */
#include "online/ads/pre_bidding.h"

#include "app/globals.h"
#include "online/main_thread.h"
#include "platform/settings.h"

namespace zentiq::PreBidding {
namespace {

using namespace platform;

struct Slot {
    std::string_view idSetting;
    int width;
    int height;
};

constexpr Slot phoneBanner{"phoneBannerSlotId", 320, 50};
constexpr Slot tabletBanner{"tabletBannerSlotId", 728, 90};
constexpr Slot interstitial{"interstitialSlotId", 320, 480};
constexpr Slot rewarded{"rewardedSlotId", 320, 480};

// A banner is 728 by 90 on a tablet and 320 by 50 elsewhere; a format that is neither banner nor
// rewarded gets the interstitial slot.
const Slot& slotFor(AdFormat format) {
    if (format == AdFormat::Banner)
        return AdMediation::instance().isTablet() ? tabletBanner : phoneBanner;
    return format == AdFormat::Rewarded ? rewarded : interstitial;
}

BidRequest requestFor(AdFormat format) {
    const Slot& slot = slotFor(format);
    return {format, settings().text(slot.idSetting), slot.width, slot.height};
}

} // namespace

void initAmazon() {
    if (globals().isAmazonInit)
        return;
    try {
        AdBidder::instance().initialize(settings().text("bidderAppKey"), AdMediation::instance().name());
    } catch (const std::exception& error) {
        log::error("Exception in the second ad network's start: {}", error.what());
    }
    // Set after a failed start too, so the start is tried once and later calls return at the top.
    globals().isAmazonInit = true;
}

void bidFor(const AdUnit& unit, const Callback<>& next) {
    const auto attach = Callback<Bid>::unowned([unit, next](const Bid& bid) {
        // A failed bid is attached as well, under the error key, and `next` follows once the
        // parameter is in place.
        const auto key = bid.succeeded ? AdBidder::responseParameter : AdBidder::errorParameter;
        AdMediation::instance().setLocalExtraParameter(unit, key, bid.payload);
        next();
    });
    try {
        AdBidder::instance().requestBid(requestFor(unit.format), onMainThread(attach));
    } catch (const std::exception& error) {
        log::error("Exception in the second ad network's {} bid: {}", nameOf(unit.format), error.what());
        next();
    }
}

} // namespace zentiq::PreBidding
