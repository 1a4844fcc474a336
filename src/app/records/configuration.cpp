/*
 * Reads numbers out of configuration tags and paces backend calls with them.
 */
#include "app/records/configuration.h"

#include "platform/parse.h"

namespace zentiq {

bool FeaturesConfig::isDue(DateTime last, DateTime time) const {
    // With "30" in `tag1` and `last` at 10:00, 10:30 is still too early.
    return status == Status::YES && time > last.addMinutes(tagNumber(tag1));
}

int tagNumber(std::string_view tag) {
    return platform::parseInt(tag).value_or(0);
}

} // namespace zentiq
