/*
 * Keeps the preferences in memory and mirrors each change to a table in the save file. Reads are
 * answered from `values`; set, remove and removeAll change `values`, note the keys in `unsaved`
 * and call flush, which stores them. Keys that could not be stored stay in `unsaved` and go along
 * with the next flush. The constructor also moves the preferences over from an older file of their
 * own, and deletes that file only when the new copy is durable.
 */
#include "platform/desktop/sqlite_preferences.h"

#include "engine/base/log.h"
#include "platform/files.h"
#include "platform/save_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <utility>

namespace zentiq::platform {
namespace {

// The value column has no type, so SQLite keeps integers, reals and texts as they were bound, and
// valueOf can tell them apart.
constexpr auto createTable = "CREATE TABLE IF NOT EXISTS Preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

bool hasTable(SQLite::Database& database) {
    return database.tableExists("Preferences");
}

/// As opposed to a full or failing disk, where the file may be perfectly good.
bool meansDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    // SQLITE_ERROR is what a Preferences table without the expected columns would raise.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

Preferences::Value valueOf(const SQLite::Column& column) {
    if (column.isInteger())
        return column.getInt();
    if (column.isFloat())
        return static_cast<float>(column.getDouble());
    return column.getString();
}

template <class Values>
void readRows(SQLite::Database& database, Values& values) {
    SQLite::Statement rows(database, "SELECT key, value FROM Preferences");
    while (rows.executeStep())
        values.emplace(rows.getColumn(0).getString(), valueOf(rows.getColumn(1)));
}

template <class Values>
void readOlderFile(const std::string& path, Values& values) {
    // Without the flag to create it, a missing file is an error instead of a new, empty database.
    SQLite::Database older(path, SQLite::OPEN_READWRITE);
    // Alone with the file, its log's index stays in memory: a nearly full disk still reads it.
    older.exec("PRAGMA locking_mode = EXCLUSIVE");
    // Raised as corruption, so that adoptOlderFile treats it like damage found by SQLite itself.
    if (older.execAndGet("PRAGMA quick_check").getString() != "ok")
        throw SQLite::Exception("The file fails its check", SQLITE_CORRUPT);
    // Cut to nothing, it is a sound file that holds no preferences.
    if (hasTable(older))
        readRows(older, values);
}

} // namespace

SqlitePreferences::SqlitePreferences(SaveFile& file, Files& files) : file(file) {
    // The table shows that the move has already happened. An older file still there was left by a
    // start that ended before deleting it; its values may be out of date, so it is not read again.
    const bool adopted = hasTable(file.database());
    if (adopted)
        load();
    if (!files.exists(preferencesFile))
        return;
    if (!adopted) {
        adoptOlderFile(files);
        // Until its values are stored here, the older file is all there is of them.
        if (!unsaved.empty())
            return;
    }
    // Nor may a power loss take them back from here once the older file is gone.
    if (!file.makeDurable())
        return;
    for (const char* suffix : {"", "-wal", "-shm"})
        files.remove(std::string(preferencesFile) + suffix);
}

void SqlitePreferences::load() {
    readRows(file.database(), values);
}

void SqlitePreferences::adoptOlderFile(Files& files) {
    const std::string path = files.path(preferencesFile);
    try {
        readOlderFile(path, values);
    } catch (const SQLite::Exception& error) {
        // Stops the start rather than going on without preferences that may still be readable
        // later.
        if (!meansDamage(error))
            throw std::runtime_error(fmt::format("Cannot open {}: {}", path, error.what()));
        // Some rows may have been read before the damage showed.
        values.clear();
        files.keepAside(preferencesFile);
        return;
    }
    // Marks every value as unsaved, so that flush stores them all. If it fails they stay marked,
    // and the constructor keeps the older file.
    for (const auto& entry : values)
        unsaved.insert(entry.first);
    flush();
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
    // An unchanged value costs no write. The type counts too: the integer 1 and the float 1.0
    // differ.
    if (const Value* old = find(key); old && *old == value)
        return;
    values.insert_or_assign(std::string(key), std::move(value));
    unsaved.emplace(key);
    flush();
}

void SqlitePreferences::remove(std::string_view key) {
    // A key that is in `unsaved` but no longer in `values` tells store to delete its row. An
    // unknown key changes nothing.
    if (auto removed = values.extract(std::string(key))) {
        unsaved.insert(std::move(removed.key()));
        flush();
    }
}

void SqlitePreferences::removeAll() {
    // Has to come before the clearing, or there would be no keys left to delete from the table.
    for (const auto& entry : values)
        unsaved.insert(entry.first);
    values.clear();
    flush();
}

void SqlitePreferences::flush() {
    if (unsaved.empty())
        return;
    // Emptied before the attempt; keepUnsaved puts the keys back if it fails or is undone later.
    const std::set<std::string> keys = std::exchange(unsaved, {});
    // Holds its own copy of the keys, as it may run after this method has returned.
    const auto keepUnsaved = [this, keys] { unsaved.insert(keys.begin(), keys.end()); };
    try {
        file.together([&] {
            file.throwIfFailed();
            store(keys);
            file.onUndo(keepUnsaved);
        });
    } catch (const std::exception& error) {
        // store may have thrown before the undo step was registered. Putting the same keys back
        // twice does no harm in a set.
        keepUnsaved();
        // Within an action, the action fails as a whole; the caller goes on as after any refused write.
        if (file.inTransaction())
            file.fail(std::current_exception());
        else
            engine::log::error("Could not store the preferences: {}", error.what());
    }
}

// Writes the present state of each key, not its history: one that was set and then removed before
// a flush succeeded is simply deleted.
void SqlitePreferences::store(const std::set<std::string>& keys) {
    SQLite::Database& database = file.database();
    // Comes before the two statements, which cannot be prepared while the table is missing.
    database.exec(createTable);
    SQLite::Statement replace(database, "REPLACE INTO Preferences (key, value) VALUES (?, ?)");
    SQLite::Statement erase(database, "DELETE FROM Preferences WHERE key = ?");
    for (const std::string& key : keys) {
        const Value* value = find(key);
        SQLite::Statement& statement = value ? replace : erase;
        // Both statements are reused from key to key, and SQLite refuses to bind to one that has
        // run and not been reset.
        statement.reset();
        statement.bind(1, key);
        if (value)
            std::visit([&](const auto& held) { statement.bind(2, held); }, *value);
        statement.exec();
    }
}

} // namespace zentiq::platform
