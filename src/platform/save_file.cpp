#include "platform/save_file.h"

#include "engine/base/log.h"
#include "platform/files.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <utility>

namespace zentiq::platform {
namespace {

namespace log = engine::log;

constexpr int busyTimeoutMs = 2000;

/// Where `path` leads when it is a link, dangling or not.
std::optional<std::string> linkTarget(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error))
        return std::nullopt;
    return std::filesystem::read_symlink(path, error).string();
}

bool isMissing(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

void seed(Files& files, const std::string& name, const std::function<std::string()>& bytes) {
    log::info("Database not in Persistent path");
    // The log of a database that is gone would be replayed into the new one.
    files.remove(name + "-wal");
    if (files.write(name, bytes()))
        log::info("Database written");
    else
        log::error("Cannot write {}", files.path(name));
}

std::runtime_error cannotOpen(const std::string& path, std::string_view reason) {
    const auto target = linkTarget(path);
    std::error_code error;
    if (target && !std::filesystem::exists(path, error))
        return std::runtime_error(
            fmt::format("Cannot open the saved game {}: it is a link to {}, which is not there", path, *target));
    std::string line = fmt::format("Cannot open the saved game {}: {}", path, reason);
    if (target)
        line += fmt::format(" (it is a link to {}, which the game leaves as it is)", *target);
    return std::runtime_error(line);
}

} // namespace

void checkContent(SQLite::Database& db) {
    try {
        if (const std::string verdict = db.execAndGet("PRAGMA quick_check(1)").getString(); verdict != "ok")
            throw DamagedDatabase(verdict);
        // To SQLite a file cut down to nothing is a sound database.
        if (db.execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0)
            throw DamagedDatabase("it has no tables");
    } catch (const SQLite::Exception& error) {
        // A damaged header may also name a schema format that no version reads, which is a plain error.
        if (const int code = error.getErrorCode();
            code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR)
            throw DamagedDatabase(error.what());
        throw;
    }
}

StorageError storageErrorOf(const SQLite::Exception& error) {
    // A file that meets a size limit or a quota is refused as a plain write error; only a disk without a free block
    // gives SQLITE_FULL.
    if (error.getErrorCode() == SQLITE_FULL || error.getExtendedErrorCode() == SQLITE_IOERR_WRITE)
        return {StorageFault::DiskFull, error.what()};
    switch (error.getErrorCode() & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: return {StorageFault::NotWritable, error.what()};
    default: return {StorageFault::Other, error.what()};
    }
}

SaveFile::SaveFile(Files& files, std::string name, std::function<std::string()> seedBytes) {
    const std::string path = files.path(name);
    log::info("File Path: {}", path);
    try {
        if (isMissing(path))
            seed(files, name, seedBytes);
        open(path);
        return;
    } catch (const DamagedDatabase& damage) {
        // A link may lead to a saved game on a drive that is elsewhere today: whatever it is, it stays.
        if (linkTarget(path))
            throw cannotOpen(path, damage.what());
        log::error("{} is damaged: {}", name, damage.what());
    } catch (const std::exception& error) {
        throw cannotOpen(path, error.what());
    }
    db.reset();
    files.keepAside(name);
    seed(files, name, seedBytes);
    try {
        open(path);
    } catch (const std::exception& error) {
        throw cannotOpen(path, error.what());
    }
}

SaveFile::~SaveFile() = default;

void SaveFile::open(const std::string& path) {
    db = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE, busyTimeoutMs);
    // Holding the file alone keeps the log's index in memory, so that no index file has to be made: a nearly full disk
    // still opens the game. The data folder is the game's alone anyway. A file opened only for reading must share its
    // index, as it cannot make a log of its own.
    if (!readOnly())
        db->exec("PRAGMA locking_mode = EXCLUSIVE");
    checkContent(*db);
    // A commit is then one append to the log: whole or absent after a crash, and no frame waits for the disk.
    db->exec("PRAGMA synchronous = NORMAL");
    if (!readOnly())
        db->exec("PRAGMA journal_mode = WAL");
}

bool SaveFile::readOnly() const {
    return sqlite3_db_readonly(db->getHandle(), "main") == 1;
}

void SaveFile::together(const std::function<void()>& work) {
    if (depth > 0) {
        ++depth;
        struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{depth};
        work();
        return;
    }
    try {
        SQLite::Transaction transaction(*db);
        depth = 1;
        work();
        throwIfFailed();
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        settle(false);
        throw storageErrorOf(error);
    } catch (...) {
        settle(false);
        throw;
    }
    settle(true);
}

void SaveFile::fail(std::exception_ptr error) {
    if (!failure)
        failure = std::move(error);
}

void SaveFile::throwIfFailed() const {
    if (failure)
        std::rethrow_exception(failure);
    // On a full disk or an I/O error SQLite may roll the whole transaction back: what followed would land alone.
    if (inTransaction() && sqlite3_get_autocommit(db->getHandle()) != 0)
        throw StorageError(StorageFault::Other, "the transaction was rolled back under the action");
}

void SaveFile::onUndo(std::function<void()> undo) {
    if (inTransaction())
        undos.push_back(std::move(undo));
}

void SaveFile::onCommit(std::function<void()> done) {
    if (inTransaction())
        commits.push_back(std::move(done));
    else
        done();
}

bool SaveFile::makeDurable() {
    if (inTransaction() || readOnly())
        return false;
    try {
        // With nobody else on the file every frame of the log is copied; busy would tell of a reader that held it back.
        return db->execAndGet("PRAGMA wal_checkpoint(FULL)").getInt() == 0;
    } catch (const SQLite::Exception& error) {
        log::error("The save file could not be synced: {}", error.what());
        return false;
    }
}

void SaveFile::settle(bool committed) {
    depth = 0;
    failure = nullptr;
    auto toRun = std::exchange(committed ? commits : undos, {});
    (committed ? undos : commits).clear();
    for (const auto& step : toRun)
        step();
}

} // namespace zentiq::platform
