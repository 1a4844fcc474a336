#pragma once

#include "engine/base/instance.h"

#include <optional>
#include <string>
#include <string_view>

namespace zentiq::platform {

/// Guards secrets with a key that belongs to this install and never leaves the device.
class KeyStorage : public engine::Instance<KeyStorage> {
public:
    virtual ~KeyStorage() = default;

    /// Printable text that is safe to store.
    virtual std::string seal(std::string_view secret) = 0;
    /// Nothing when the text was altered or sealed under another key.
    virtual std::optional<std::string> open(std::string_view sealed) = 0;
};

} // namespace zentiq::platform
