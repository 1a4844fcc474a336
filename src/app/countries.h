#pragma once

#include <span>
#include <string_view>

namespace zentiq {

/// An English short name and its two-letter code, as in ISO 3166.
struct Country {
    std::string_view name;
    std::string_view code;
};

/// All of them, from Afghanistan to Zimbabwe.
std::span<const Country> countries();
/// Null when there is none.
const Country* countryByName(std::string_view name);
const Country* countryByCode(std::string_view code);

} // namespace zentiq
