/*
 * Keeps the game's files below one root folder, which the constructor creates, checks for write
 * access and locks. The other methods turn a name into a disk path through path(), so callers can
 * use names relative to the root. Damaged files are renamed instead of deleted, and remembered for
 * the rest of the run.
 */
#include "platform/desktop/data_folder.h"

#include "engine/base/log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace zentiq::platform {
namespace {

namespace fs = std::filesystem;

// A relative XDG_DATA_HOME is ignored. With XDG_DATA_HOME=/data the folder is /data/zentiq;
// otherwise HOME=/home/me gives /home/me/.local/share/zentiq.
fs::path defaultFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "zentiq";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/zentiq";
    throw std::runtime_error("There is no home folder to save in: name a folder with --data-dir");
}

std::string makeWritableFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Making files in a folder takes both write and search permission. An existing folder passes
    // the step above without either.
    if (!error && ::access(folder.c_str(), W_OK | X_OK) != 0)
        error.assign(errno, std::generic_category());
    if (error)
        throw std::runtime_error(
            fmt::format("Cannot write to the data folder {}: {}", folder.string(), error.message()));
    // An absolute path without links, so that path() can compare prefixes and a change of working
    // directory does no harm.
    return fs::canonical(folder);
}

DateTime fileTime(time_t seconds) {
    return DateTime::fromUnixTime(TimeSpan::fromSeconds(static_cast<double>(seconds)));
}

} // namespace

// `root` is initialised first, because the lock opens the folder that it creates. The lock does
// not wait, and only one held elsewhere stops the start.
DataFolder::DataFolder(const std::string& folder)
    : root(makeWritableFolder(folder.empty() ? defaultFolder() : fs::path(folder))), lock(root, O_RDONLY) {
    // The kernel drops this lock with the process, so a crash leaves nothing stale behind.
    if (::flock(lock.descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("Zentiq is already running on the data folder " + root);
}

std::string DataFolder::path(std::string_view name) const {
    // A full path from an earlier call passes through unchanged. The slash keeps a neighbour such
    // as "zentiq2" from matching the root "zentiq".
    if (name.starts_with(root + '/'))
        return std::string(name);
    // The leading slash is dropped, as joining an absolute path would replace the root: "/saves/a"
    // becomes saves/a below it.
    return fs::path(root) / fs::path(name).relative_path();
}

bool DataFolder::exists(std::string_view name) const {
    return ::access(path(name).c_str(), F_OK) == 0;
}

std::optional<std::string> DataFolder::read(std::string_view name) const {
    return readWholeFile(path(name));
}

std::vector<Files::Entry> DataFolder::list(std::string_view folder) const {
    std::vector<Entry> entries;
    std::error_code missing;
    // A folder that is missing or cannot be opened gives an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(path(folder), missing)) {
        const fs::path& file = entry.path();
        struct stat status {};
        // Subfolders are left out, and so is a file that vanished since it was listed.
        if (::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode))
            entries.push_back({.name = folder / file.filename(),
                               .size = status.st_size,
                               .lastWrite = fileTime(status.st_mtime),
                               .lastAccess = fileTime(status.st_atime)});
    }
    // The file system returns entries in no particular order.
    std::ranges::sort(entries, {}, &Entry::name);
    return entries;
}

bool DataFolder::write(std::string_view name, std::string_view bytes) {
    const fs::path file = path(name);
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (!error && replaceFile(file, bytes))
        return true;
    engine::log::error("Could not write {}", file.string());
    return false;
}

void DataFolder::createFolder(std::string_view name) {
    // Throws on failure, unlike write, which logs it and returns false.
    fs::create_directories(path(name));
}

void DataFolder::remove(std::string_view name) {
    // An empty name would be the data folder itself.
    if (fs::path(name).relative_path().empty())
        return;
    // Removing what is not there counts as done.
    std::error_code ignored;
    fs::remove_all(path(name), ignored);
}

void DataFolder::keepAside(std::string_view name) {
    const std::string damaged = path(name);
    std::string kept = damaged + ".damaged";
    // If "save.damaged" is taken, the next names tried are "save.damaged2" and "save.damaged3", so
    // an earlier copy is never overwritten.
    for (int copy = 2; exists(kept); ++copy)
        kept = fmt::format("{}.damaged{}", damaged, copy);
    // SQLite finds its side files by the database's name, so they move along under the new one:
    // "save-wal" becomes "save.damaged-wal". Most of them usually do not exist, hence the ignored
    // error.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code missing;
        fs::rename(damaged + suffix, kept + suffix, missing);
    }
    // Kept exactly as given, so wasKeptAside has to be asked with the same spelling.
    keptAside.emplace_back(name);
    engine::log::always("{} is damaged: it was kept as {} and the game starts afresh", name, kept);
}

bool DataFolder::wasKeptAside(std::string_view name) const {
    return std::ranges::find(keptAside, name) != keptAside.end();
}

} // namespace zentiq::platform
