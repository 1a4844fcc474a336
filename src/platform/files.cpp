/*
 * Builds a name around an id of plain characters: "42" can become "Images/42.jpg", while "../x" or
 * an empty id gives nothing.
 */
#include "platform/files.h"

namespace zentiq::platform {

std::optional<std::string> pathWithId(std::string_view prefix, std::string_view id, std::string_view suffix) {
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
    if (id.empty() || id.find_first_not_of(allowed) != std::string_view::npos)
        return std::nullopt;
    return std::string(prefix).append(id).append(suffix);
}

} // namespace zentiq::platform
