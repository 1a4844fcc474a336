#pragma once

#include "platform/standin/web_service.h"

namespace zentiq::platform {

/// Places the player in the country of the system's locale, unless the settings name another.
class StandinGeolocation : public WebService, public engine::Instance<StandinGeolocation> {
public:
    /// `localeCountry` is an English name, or empty when the locale has none.
    explicit StandinGeolocation(std::string_view localeCountry);

    std::string country;
    std::string region;

private:
    std::string answer(const HttpRequest& request) override;
};

} // namespace zentiq::platform
