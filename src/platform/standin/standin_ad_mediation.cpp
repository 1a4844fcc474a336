/*
 * Plays the part of an ad mediation service with placeholders, and tells the game's listeners how
 * loads and showings went. A successful load marks its format's slot as ready, and one showing
 * uses that mark up and pays the revenue. Requests are answered through the notifier in a later
 * frame, where notify and payFor pass the news on from a second thread while the frame waits.
 * Banners go their own way: a routine reloads them, and updateBanner decides whether one is seen
 * and paid for.
 */
#include "platform/standin/standin_ad_mediation.h"

#include "engine/base/log.h"
#include "engine/time/routine.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "platform/standin/ad_placeholders.h"
#include "platform/standin/sheet.h"

#include <utility>

namespace zentiq::platform {
namespace {

constexpr double bannerRefreshSeconds = 60;

double revenueOf(AdFormat format) {
    return format == AdFormat::Banner ? 0.0001 : format == AdFormat::Interstitial ? 0.002 : 0.005;
}

// Keeps a flag that was never set apart from one that was set to false.
std::string_view wordFor(std::optional<bool> flag) {
    return !flag ? "not set" : *flag ? "yes" : "no";
}

} // namespace

StandinAdMediation::StandinAdMediation() {
    // The setting is read once, here. Each slot's manner can still be changed afterwards.
    for (auto& [format, each] : slots)
        each.loading.fails = settings()["adsNeverFill"].asBool();
}

void StandinAdMediation::initialize(const std::string&, const std::string&,
                                    engine::Callback<MediationConfiguration> onInitialized) {
    notifier.answer(startUp, [this, onInitialized](bool fails) {
        // A failed start-up calls nothing back and leaves the flag as it was.
        if (fails)
            return;
        // Set before the callback runs, so that isInitialized is already true inside it.
        initialized = true;
        Notifier::deliver([&] { onInitialized(configuration); });
    });
}

bool StandinAdMediation::isTablet() const {
    return Device::instance().isIPad();
}

void StandinAdMediation::showDebugger() {
    std::string report;
    for (const auto& [format, each] : slots)
        report += fmt::format("{} loads: {}\n", nameOf(format), each.loadRequests);
    report += fmt::format("Consent: {}\nDo not sell: {}\nMuted: {}", wordFor(flags.hasUserConsent),
                          wordFor(flags.doNotSell), wordFor(flags.muted));
    showSheet({.icon = engine::Sprite::icon("bug_report"),
               .title = "Ad mediation",
               .text = report,
               .cancel = {"onBtnCloseDebugger", "Close", {}}});
}

void StandinAdMediation::setLocalExtraParameter(const AdUnit& unit, std::string_view key, const std::string& value) {
    slot(unit.format).extraParameters[std::string(key)] = value;
}

void StandinAdMediation::load(const AdUnit& unit) {
    ++slot(unit.format).loadRequests;
    // The counter's present value marks the banner that this load belongs to. The first banner
    // loads at 1; if it is destroyed before the answer comes, the counter stands at 2 and the
    // answer is dropped.
    notifier.answer(slot(unit.format).loading, [this, unit, made = bannersDestroyed](bool fails) {
        // A banner that has been destroyed meanwhile tells nothing more.
        if (unit.format == AdFormat::Banner && made != bannersDestroyed)
            return;
        // A failed refresh does not touch an earlier fill, so a banner that is already on view
        // stays there.
        if (fails)
            return notify(unit, AdEvent::LoadFailed, "No fill");
        // Comes before the notice, so that a listener can show the ad straight away.
        slot(unit.format).isReady = true;
        notify(unit, AdEvent::Loaded);
        if (unit.format == AdFormat::Banner) {
            isBannerFilled = true;
            updateBanner(unit);
        }
    });
}

void StandinAdMediation::show(const AdUnit& unit) {
    // The load is used up now and not when the answer comes. Of two calls after a single load, the
    // second therefore fails, even if the first is still waiting.
    const bool wasReady = std::exchange(slot(unit.format).isReady, false);
    notifier.answer(slot(unit.format).display, [this, unit, wasReady](bool fails) {
        if (fails || !wasReady || fullscreen)
            notify(unit, AdEvent::DisplayFailed, "The ad could not be displayed");
        else
            display(unit);
    });
}

void StandinAdMediation::display(const AdUnit& unit) {
    // Rewarded goes out before Hidden, so a listener knows of the reward by the time the ad is
    // gone. An ad that was broken off sends Hidden alone.
    const engine::Callback<bool> onEnd{this, [this, unit](bool playedOut) {
                                           if (playedOut)
                                               notify(unit, AdEvent::Rewarded);
                                           notify(unit, AdEvent::Hidden);
                                       }};
    fullscreen = unit.format == AdFormat::Rewarded ? &AdPlaceholders::showVideo(flags.muted, onEnd)
                                                   : &AdPlaceholders::showInterstitial(onEnd);
    notify(unit, AdEvent::Displayed);
    payFor(unit);
}

void StandinAdMediation::createBanner(const AdUnit& unit, const BannerOptions& options) {
    // This also moves the counter on, so that loads still under way for an earlier banner are
    // ignored.
    destroyBanner(unit);
    banner = &AdPlaceholders::addBanner(options);
    banner->start(refreshBanner(unit));
}

engine::Routine StandinAdMediation::refreshBanner(AdUnit unit) {
    load(unit);
    for (;;) {
        co_await engine::seconds(bannerRefreshSeconds);
        // A skipped turn is not made up for: a banner that is hidden at 60 seconds and shown at 70
        // is reloaded at 120.
        if (refreshesBanner && isBannerWanted)
            load(unit);
    }
}

void StandinAdMediation::destroyBanner(const AdUnit& unit) {
    // Counts even when there is no banner to destroy.
    ++bannersDestroyed;
    if (banner)
        banner->destroy();
    // isBannerWanted keeps its value, so if the last banner was wanted, the next one appears by
    // itself once it is filled.
    isBannerFilled = slot(unit.format).isReady = false;
}

void StandinAdMediation::setBannerVisible(const AdUnit& unit, bool visible) {
    isBannerWanted = visible;
    updateBanner(unit);
}

void StandinAdMediation::updateBanner(const AdUnit& unit) {
    // Visibility may be set before there is a banner. The wish is kept and takes effect with the
    // first fill.
    if (!banner)
        return;
    banner->setActive(isBannerWanted && isBannerFilled);
    // Each load is paid for once, when it is first seen.
    if (banner->active() && std::exchange(slot(unit.format).isReady, false))
        payFor(unit);
}

AdInfo StandinAdMediation::infoOf(const AdUnit& unit) const {
    return {unit.id, networkName, std::string(nameOf(unit.format)), revenueOf(unit.format)};
}

void StandinAdMediation::notify(const AdUnit& unit, AdEvent event, const std::string& error) {
    // Capturing by reference works because deliver returns only after the listener has run.
    Notifier::deliver([&] { slot(unit.format).listener({event, infoOf(unit), error}); });
}

void StandinAdMediation::payFor(const AdUnit& unit) const {
    Notifier::deliver([&] { revenueListener(infoOf(unit)); });
}

} // namespace zentiq::platform
