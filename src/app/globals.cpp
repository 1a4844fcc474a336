/*
 * Derives both forms of the app version from the device's version text, and reads the developer
 * ids from the settings.
 */
#include "app/globals.h"

#include "platform/device.h"
#include "platform/parse.h"
#include "platform/settings.h"

namespace zentiq {

Globals::Globals() : Globals(platform::Device::instance().appVersion()) {}

Globals::Globals(std::string_view version) {
    const std::string digits = platform::replaceAll(version, ".", "");
    for (const char digit : digits) {
        if (!AppVersion.empty())
            AppVersion += '.';
        AppVersion += digit;
    }
    // Falls back to 0 when the digits do not parse, as with an empty version.
    AppVersionNumeric = platform::parseInt(digits).value_or(0);
}

UIGlobals::UIGlobals() : developerIds(platform::settings().texts("developerIds")) {}

} // namespace zentiq
