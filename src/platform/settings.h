#pragma once

#include "engine/base/instance.h"
#include "platform/json.h"

namespace zentiq::platform {

/// The addresses, ids and keys of `assets/settings.json`. A missing key reads as empty, 0 or false.
class Settings : public engine::Instance<Settings> {
public:
    /// The packaged settings, with the members of `overrides` in place of their own.
    explicit Settings(const Json& overrides);

    /// Throws, naming the file, unless it holds a JSON object.
    static Json readFile(const std::string& path);

    const Json& operator[](std::string_view key) const { return values[key]; }
    std::string text(std::string_view key) const { return values[key].asString(); }
    std::vector<std::string> texts(std::string_view key) const;

private:
    Json values;
};

inline const Settings& settings() {
    return Settings::instance();
}

} // namespace zentiq::platform
