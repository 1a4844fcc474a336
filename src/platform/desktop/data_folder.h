#pragma once

#include "platform/file_io.h"
#include "platform/files.h"

namespace zentiq::platform {

/// A folder on disk, held against other copies of the game for as long as this lives.
class DataFolder final : public Files {
public:
    /// Makes the folder; empty means the user's XDG data folder. Throws when it is unwritable or in use.
    explicit DataFolder(const std::string& folder);

    std::string path(std::string_view name) const override;
    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name) const override;
    std::vector<Entry> list(std::string_view folder) const override;

    bool write(std::string_view name, std::string_view bytes) override;
    void createFolder(std::string_view name) override;
    void remove(std::string_view name) override;
    void keepAside(std::string_view name) override;
    bool wasKeptAside(std::string_view name) const override;

private:
    std::string root;
    OpenFile lock;
    std::vector<std::string> keptAside;
};

} // namespace zentiq::platform
