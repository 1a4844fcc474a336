/*
 * Answers a location request with a country and a region that are settled once, at construction,
 * whatever the request holds.
 */
#include "platform/standin/geolocation.h"

#include "platform/settings.h"

namespace zentiq::platform {

GeolocationStandIn::GeolocationStandIn(std::string_view localeCountry)
    : country(settings().text("standInCountry")), region(settings().text("standInRegion")) {
    // The setting wins over the locale. The region has no such fallback and may stay empty.
    if (country.empty())
        country = localeCountry.empty() ? "United States" : localeCountry;
}

std::string GeolocationStandIn::answer(const HttpRequest&) {
    return Json::object({{"country", country}, {"regionName", region}}).dump();
}

} // namespace zentiq::platform
