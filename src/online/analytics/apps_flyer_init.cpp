/*
 * Starts the attribution service with four handlers and turns its JSON answers into the profile's
 * network, campaign and site id. Both success handlers share one path, which logs the raw text,
 * checks it, fills the profile and passes it to `updateUserProfile`. The failure handlers only
 * log.
 */
#include "online/analytics/apps_flyer_init.h"

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "online/analytics/analytics.h"
#include "online/main_thread.h"

namespace zentiq {
namespace {

constexpr auto organic = "Organic";

// An organic install has no campaign, so whatever an earlier answer left is cleared. Otherwise
// each field falls back to its present value: an answer with only a media source changes the
// network and keeps the campaign and site id.
void copySource(const Json& data, UserProfile& player) {
    if (data["af_status"].asString() == organic) {
        player.network = organic;
        player.campaign.clear();
        player.siteId.clear();
        return;
    }
    player.network = data["media_source"].asString(player.network);
    player.campaign = data["campaign"].asString(player.campaign);
    player.siteId = data["af_siteid"].asString(player.siteId);
}

void storeAttribution(std::string_view callbackName, std::string_view kind, const std::string& text) {
    log::info("{}: {}", callbackName, text);
    attribution().log(callbackName, text);

    // Text that does not parse becomes a null value, so it ends at the same check as JSON without
    // `af_status`, and the profile stays as it was.
    const Json data = Json::parse(text).value_or(Json());
    if (data["af_status"].isNull()) {
        log::error("The attribution data has no af_status");
        return;
    }
    copySource(data, profile());
    profile().afId = attribution().installationId();
    app().updateUserProfile(profile(), true);
    log::info("User App {} Attribution Details, Network: {}, Campaign: {}, Site Id: {}", kind, profile().network,
              profile().campaign, profile().siteId);
}

} // namespace

void AppsFlyerInit::init() {
    // Binds a handler to this object and wraps it in `onMainThread`, because the success handlers
    // write the profile, which belongs to the main thread.
    const auto handler = [this](auto method) { return onMainThread<std::string>({this, method}); };
    attribution().initialize(Constants::appsFlyerDevKey(), /*appId=*/"",
                             {
                                 .onConversionData = handler(&AppsFlyerInit::onConversionDataSuccess),
                                 .onConversionDataFail = handler(&AppsFlyerInit::onConversionDataFail),
                                 .onAppOpenAttribution = handler(&AppsFlyerInit::onAppOpenAttribution),
                                 .onAppOpenAttributionFailure = handler(&AppsFlyerInit::onAppOpenAttributionFailure),
                             });
    // The profile must hold its user id by now, as the service is given it before it starts.
    attribution().setCustomerUserId(profile().userId);
    attribution().start();
    attribution().startAdRevenue();
}

void AppsFlyerInit::onConversionDataSuccess(const std::string& conversionData) {
    storeAttribution("onConversionDataSuccess", "Conversion", conversionData);
}

void AppsFlyerInit::onConversionDataFail(const std::string& error) {
    attribution().log("onConversionDataFail", error);
}

void AppsFlyerInit::onAppOpenAttribution(const std::string& attributionData) {
    storeAttribution("onAppOpenAttribution", "Open", attributionData);
}

void AppsFlyerInit::onAppOpenAttributionFailure(const std::string& error) {
    attribution().log("onAppOpenAttributionFailure", error);
}

} // namespace zentiq
