#pragma once

#include "platform/http.h"

namespace zentiq {

/// A call to a module of the backend, with the fields that say who is asking.
platform::HttpRequest callForm(std::string_view module, std::string_view apiName, std::string_view data);
/// The picture at `path` as a PNG upload; nothing when there is no picture there.
std::optional<platform::HttpRequest> uploadForm(std::string_view path, std::string_view baseName);
/// The tokens and ids in `form` that must never be logged.
std::vector<std::string> secretsOf(const platform::HttpRequest& form);

} // namespace zentiq
