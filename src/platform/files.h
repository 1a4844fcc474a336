#pragma once

#include "engine/base/instance.h"
#include "platform/date_time.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentiq::platform {

inline constexpr auto preferencesFile = "preferences.sqlite";

/// The game's persistent data folder. A name is relative to it ("Images/42.jpg"), or is a result of `path`.
class Files : public engine::Instance<Files> {
public:
    struct Entry {
        /// As the other functions take it, so with its folder.
        std::string name;
        int64_t size = 0;
        DateTime lastWrite;
        DateTime lastAccess;
    };

    virtual ~Files() = default;

    /// The absolute path, for libraries that open files themselves.
    virtual std::string path(std::string_view name) const = 0;
    virtual bool exists(std::string_view name) const = 0;
    virtual std::optional<std::string> read(std::string_view name) const = 0;
    /// The files directly in `folder`, sorted by name; none when it is missing.
    virtual std::vector<Entry> list(std::string_view folder) const = 0;

    /// Replaces the file in one step, making its folders. On failure the old content stays.
    virtual bool write(std::string_view name, std::string_view bytes) = 0;
    virtual void createFolder(std::string_view name) = 0;
    /// Removes a file, or a folder with all it holds.
    virtual void remove(std::string_view name) = 0;
    /// Moves a damaged file (and a database's journals) to an unused name, and says so in the log.
    virtual void keepAside(std::string_view name) = 0;
    /// Whether that has happened to `name` during this run.
    virtual bool wasKeptAside(std::string_view name) const = 0;
};

/// The one way for an id from outside into a file name, path or address: `prefix + id + suffix`, or nothing unless
/// the id is letters, digits, "_" and "-".
std::optional<std::string> pathWithId(std::string_view prefix, std::string_view id, std::string_view suffix = {});

} // namespace zentiq::platform
