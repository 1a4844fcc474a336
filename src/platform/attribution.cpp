/*
 * Searches the entries one by one, which keeps them in the order of their first setting.
 */
#include "platform/attribution.h"

#include <algorithm>

namespace zentiq::platform {

// A replaced value keeps its place: setting a, b and a again leaves a before b.
AttributionParams& AttributionParams::set(std::string_view key, std::string value) {
    if (const auto entry = std::ranges::find(entries_, key, &Entry::key); entry != entries_.end())
        entry->value = std::move(value);
    else
        entries_.push_back({std::string(key), std::move(value)});
    return *this;
}

// The pointer refers into the vector, so adding a key may invalidate it.
const std::string* AttributionParams::find(std::string_view key) const {
    const auto entry = std::ranges::find(entries_, key, &Entry::key);
    return entry == entries_.end() ? nullptr : &entry->value;
}

} // namespace zentiq::platform
