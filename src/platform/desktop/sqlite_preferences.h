#pragma once

#include "platform/preferences.h"

#include <map>
#include <set>

namespace zentiq::platform {

class Files;
class SaveFile;

/// Kept in the save file beside the game's tables, so that a preference that an action changes lands in the same
/// transaction as the rest of it. Reads come from memory. A change outside a transaction is committed as it is made;
/// one that the disk refuses is tried again with the next change or flush.
class SqlitePreferences final : public Preferences {
public:
    /// Takes over what an older version kept in a file of its own.
    SqlitePreferences(SaveFile& file, Files& files);

    const Value* find(std::string_view key) const override;
    std::vector<std::string> keys() const override;
    void set(std::string_view key, Value value) override;
    void remove(std::string_view key) override;
    void removeAll() override;
    void flush() override;

private:
    void load();
    void adoptOlderFile(Files& files);
    void store(const std::set<std::string>& keys);

    SaveFile& file;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string> unsaved;
};

} // namespace zentiq::platform
