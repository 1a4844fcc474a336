/*
 * Answers location lookups from two public fields, which are read again for each reply, so a
 * change shows in the next one.
 */
#include "platform/standin/standin_geolocation.h"

#include "platform/settings.h"

namespace zentiq::platform {

StandinGeolocation::StandinGeolocation(std::string_view localeCountry)
    : country(settings().text("standInCountry")), region(settings().text("standInRegion")) {
    // The setting wins, then the locale, then the fixed name.
    if (country.empty())
        country = localeCountry.empty() ? "United States" : localeCountry;
    standInFor(settings().text("ipLocationUrl"));
}

std::string StandinGeolocation::answer(const HttpRequest&) {
    return Json::object({{"country", country}, {"regionName", region}}).dump();
}

} // namespace zentiq::platform
