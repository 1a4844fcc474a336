#include "app/records/configuration.h"

#include "platform/parse.h"

namespace zentiq {

int tagNumber(std::string_view tag) {
    return platform::parseInt(tag).value_or(0);
}

} // namespace zentiq
