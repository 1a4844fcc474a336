/*
 * Reads the packaged JSON object at construction and lays the overrides over it, after which
 * lookups see only the merged `values`.
 */
#include "platform/settings.h"

#include "engine/base/assets.h"
#include "platform/file_io.h"

namespace zentiq::platform {

Settings::Settings(const Json& overrides) : values(readFile(engine::assets::path("settings.json"))) {
    // Works on top-level members: an override that is itself an object replaces the packaged one
    // whole.
    for (const auto& [key, value] : overrides.members())
        values.set(key, value);
}

Json Settings::readFile(const std::string& path) {
    const auto text = readWholeFile(path);
    if (!text)
        throw std::runtime_error("Cannot read the settings file " + path);
    const auto json = Json::parse(*text);
    // Text that does not parse and valid JSON of another kind, such as an array, end in the same
    // error.
    if (!json || !json->isObject())
        throw std::runtime_error("The settings file " + path + " does not hold a JSON object");
    return *json;
}

std::vector<std::string> Settings::texts(std::string_view key) const {
    std::vector<std::string> list;
    for (const Json& item : values[key].items())
        list.push_back(item.asString());
    return list;
}

} // namespace zentiq::platform
