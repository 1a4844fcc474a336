/*
 * Passes an address on to `launch` if it starts with a listed scheme and holds no control
 * characters; otherwise logs it and returns false.
 */
#include "platform/links.h"

#include "engine/base/log.h"
#include "platform/parse.h"

#include <algorithm>
#include <array>

namespace zentiq::platform {
namespace {

constexpr std::array allowedSchemes{"http://",      "https://", "mailto:",      "market://",
                                    "itms-apps://", "fb://",    "instagram://", "twitter://"};

bool isAllowed(std::string_view url) {
    const std::string lower = toLower(url);
    return std::ranges::any_of(allowedSchemes, [&](const char* scheme) { return lower.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

} // namespace

bool Links::open(std::string_view url) {
    if (!isAllowed(url)) {
        engine::log::warning("Refused to open the link {}", url);
        return false;
    }
    // Reports nothing back, so true means handed over, not opened.
    launch(url);
    return true;
}

} // namespace zentiq::platform
