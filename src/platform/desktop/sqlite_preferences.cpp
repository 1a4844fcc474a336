#include "platform/desktop/sqlite_preferences.h"

#include "engine/base/log.h"
#include "platform/files.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace zentiq::platform {
namespace {

SQLite::Database openDatabase(const std::string& path) {
    SQLite::Database database(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // With a write-ahead log a commit is one append, and never waits for the disk.
    database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                  "CREATE TABLE IF NOT EXISTS Preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    if (database.execAndGet("PRAGMA quick_check").getString() != "ok")
        throw SQLite::Exception("The file fails its check", SQLITE_CORRUPT);
    return database;
}

/// As opposed to a full or failing disk, where the file may be perfectly good.
bool meansDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

Preferences::Value valueOf(const SQLite::Column& column) {
    if (column.isInteger())
        return column.getInt();
    if (column.isFloat())
        return static_cast<float>(column.getDouble());
    return column.getString();
}

} // namespace

class SqlitePreferences::Table {
public:
    explicit Table(const std::string& path) : database(openDatabase(path)) {}

    /// Null removes the key.
    void store(const std::string& key, const Value* value) {
        SQLite::Statement& statement = value ? replace : erase;
        statement.tryReset();
        statement.bind(1, key);
        if (value)
            std::visit([&](const auto& held) { statement.bind(2, held); }, *value);
        statement.exec();
    }

    SQLite::Database database;

private:
    SQLite::Statement replace{database, "REPLACE INTO Preferences (key, value) VALUES (?, ?)"};
    SQLite::Statement erase{database, "DELETE FROM Preferences WHERE key = ?"};
};

SqlitePreferences::SqlitePreferences(Files& files) {
    const std::string path = files.path(preferencesFile);
    try {
        load(path);
    } catch (const SQLite::Exception& error) {
        if (!meansDamage(error))
            throw std::runtime_error(fmt::format("Cannot open {}: {}", path, error.what()));
        table.reset();
        values.clear();
        files.keepAside(preferencesFile);
        load(path);
    }
}

SqlitePreferences::~SqlitePreferences() = default;

void SqlitePreferences::load(const std::string& path) {
    table = std::make_unique<Table>(path);
    SQLite::Statement rows(table->database, "SELECT key, value FROM Preferences");
    while (rows.executeStep())
        values.emplace(rows.getColumn(0).getString(), valueOf(rows.getColumn(1)));
}

const Preferences::Value* SqlitePreferences::find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

std::vector<std::string> SqlitePreferences::keys() const {
    std::vector<std::string> all;
    all.reserve(values.size());
    for (const auto& entry : values)
        all.push_back(entry.first);
    return all;
}

void SqlitePreferences::set(std::string_view key, Value value) {
    if (const Value* old = find(key); old && *old == value)
        return;
    values.insert_or_assign(std::string(key), std::move(value));
    unsaved.emplace(key);
    flush();
}

void SqlitePreferences::remove(std::string_view key) {
    if (auto removed = values.extract(std::string(key))) {
        unsaved.insert(std::move(removed.key()));
        flush();
    }
}

void SqlitePreferences::removeAll() {
    for (const auto& entry : values)
        unsaved.insert(entry.first);
    values.clear();
    flush();
}

void SqlitePreferences::flush() {
    if (unsaved.empty())
        return;
    try {
        SQLite::Transaction transaction(table->database);
        for (const std::string& key : unsaved)
            table->store(key, find(key));
        transaction.commit();
        unsaved.clear();
    } catch (const SQLite::Exception& error) {
        engine::log::error("Could not store the preferences: {}", error.what());
    }
}

} // namespace zentiq::platform
