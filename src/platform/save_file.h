#pragma once

#include "engine/base/instance.h"
#include "platform/storage_error.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SQLite {
class Database;
class Exception;
} // namespace SQLite

namespace zentiq::platform {

class Files;

/// The file is not a database, or not a whole one.
struct DamagedDatabase : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The one file that holds what a player would miss, the game's tables and the preferences alike, behind one
/// connection, so that what one action changes can land in one transaction. Each transaction in the write-ahead log is
/// whole or absent after a crash or a power loss, and with a single file there is no order between files to lose.
class SaveFile : public engine::Instance<SaveFile> {
public:
    /// Opens the file, writing `seed()` in its place when it is missing or damaged. A file that cannot be opened for
    /// any other reason, or a link, is never replaced: that throws, with the line the player reads.
    SaveFile(Files& files, std::string name, std::function<std::string()> seed);
    ~SaveFile();

    SQLite::Database& database() { return *db; }
    /// When the file may not be written, which every write then meets.
    bool readOnly() const;

    /// Runs `work` in one transaction, which a call inside it joins. What a failed write inside passes to `fail`, or
    /// what escapes `work`, undoes all of it and is thrown from the outermost call; a failed commit throws too.
    void together(const std::function<void()>& work);
    bool inTransaction() const { return depth > 0; }
    /// Dooms the transaction under way with `error`, for a caller that goes on as if the write had been refused alone.
    void fail(std::exception_ptr error);
    /// Rethrows the error that doomed the transaction under way, so that nothing more is written into it.
    void throwIfFailed() const;
    /// Runs when the transaction under way is undone; never if it commits, or outside a transaction.
    void onUndo(std::function<void()> undo);
    /// Runs once the transaction under way commits, or at once outside a transaction.
    void onCommit(std::function<void()> done);
    /// Moves what has landed from the log into the file itself, synced, for a write that must outlive a power loss
    /// before anything outside the game acts on it: between the log's syncs a power loss may drop its latest commits.
    /// False when that could not be done.
    bool makeDurable();

private:
    void open(const std::string& path);
    void settle(bool committed);

    std::unique_ptr<SQLite::Database> db;
    int depth = 0;
    std::exception_ptr failure;
    std::vector<std::function<void()>> undos;
    std::vector<std::function<void()>> commits;
};

/// Throws `DamagedDatabase` when the file is not a whole database, and the error itself for what may pass, like a lock.
void checkContent(SQLite::Database& db);
/// The fault behind an SQLite error, for telling the player.
StorageError storageErrorOf(const SQLite::Exception& error);

} // namespace zentiq::platform
