#pragma once

#include "platform/key_storage.h"

namespace zentiq::platform {

class Files;

/// A file that only the user can read stands in for the phone's key store. The key is made when first needed.
class FileKeyStorage final : public KeyStorage {
public:
    explicit FileKeyStorage(Files& files) : files(files) {}

    std::string seal(std::string_view secret) override;
    std::optional<std::string> open(std::string_view sealed) override;

private:
    const unsigned char* key();

    Files& files;
    std::string key_;
};

} // namespace zentiq::platform
