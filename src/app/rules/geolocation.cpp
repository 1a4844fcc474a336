/*
 * Looks up the player's country by IP address while the profile has none. `locateIfUnknown` sends
 * the request, the reply reaches `getIPLocationCallback`, and `adoptLocation` checks it, saves the
 * country in the profile and notes a Californian player in the preferences. A failed or unusable
 * reply is only logged; the country stays unknown, so the next call of `locateIfUnknown` can ask
 * again.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/screens/blocking_screen.h"
#include "app/storage/database_manager.h"
#include "app/utillites.h"
#include "platform/http.h"
#include "platform/parse.h"

namespace zentiq {

namespace {

/// The name travels with every later request, so a reply must not be able to make it huge.
constexpr size_t longestCountryName = 100;

void adoptLocation(const Json& location) {
    const std::string country = location["country"].asString();
    // `asString` also gives a text for numbers and objects, so the kind has to be checked
    // separately.
    if (!location["country"].isString() || country.empty() || country.size() > longestCountryName)
        throw std::invalid_argument("The reply names no country");

    // A copy is changed, and `updateUserProfile` then puts it into effect. Without a loaded
    // profile the stored one is used; if there is none either, `value()` throws before anything is
    // saved.
    auto player = globals().userProfile ? globals().userProfile : database().GetUserProfile();
    player.value().country = country;
    app().updateUserProfile(*player, true);

    if (country == "United States") {
        // The region counts only within the United States. Names are compared exactly, so any
        // other spelling sets nothing.
        const std::string region = location["regionName"].asString();
        if (region == "California")
            prefs().setInt(PrefKeys::CCPA, Status::YES);
        log::info("State: {}", region);
    }
}

} // namespace

void AppManager::locateIfUnknown() {
    if (profile().country == Constants::UnknownCountry && Utillites::isInternetAvailable() && !BlockingScreen::isDue())
        getIPLocation();
}

void AppManager::getIPLocation() {
    const auto onReply = [this](const platform::HttpResponse& response) {
        getIPLocationCallback(response.replied() ? std::optional(response.body) : std::nullopt);
    };
    platform::Http::instance().get(
        fmt::format("{}/json/?key={}", Constants::ipLocationUrl(), platform::urlEncode(Constants::ipLocationKey())),
        {this, onReply});
}

void AppManager::getIPLocationCallback(const std::optional<std::string>& body) {
    // Asked before the removal: the profile that it would save and push is on its way out.
    if (BlockingScreen::isDue())
        return;
    if (!body) {
        log::info("Ip Response is NULL ");
        return;
    }
    const auto location = Json::parse(*body);
    // Valid JSON can still be a list or a number, which has no members to look up.
    if (!location || !location->isObject()) {
        log::info("J is NULL ");
        return;
    }
    try {
        // The checks throw before the profile is updated, so a refused reply changes nothing.
        adoptLocation(*location);
    } catch (const std::exception& error) {
        log::error("Catched Exception:{}", error.what());
    }
}

} // namespace zentiq
