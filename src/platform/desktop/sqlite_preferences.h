#pragma once

#include "platform/preferences.h"

#include <map>
#include <memory>
#include <set>

namespace zentiq::platform {

class Files;

/// Reads come from memory. Each change is committed as it is made, so killing the process loses nothing; one that the
/// disk refuses is tried again with the next change or flush.
class SqlitePreferences final : public Preferences {
public:
    explicit SqlitePreferences(Files& files);
    ~SqlitePreferences() override;

    const Value* find(std::string_view key) const override;
    std::vector<std::string> keys() const override;
    void set(std::string_view key, Value value) override;
    void remove(std::string_view key) override;
    void removeAll() override;
    void flush() override;

private:
    class Table;

    void load(const std::string& path);

    std::unique_ptr<Table> table;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string> unsaved;
};

} // namespace zentiq::platform
