// Preloaded into the game for the crash tests: counts the calls that change a file under KILL_AT_WRITE_DIR and
// ends the process with SIGKILL just before call number KILL_AT_WRITE_N, so that a crash falls between two given
// writes, at the same place on every run. KILL_AT_WRITE_LOG, when set, receives one line per counted call:
// "N CALL FILE". Names in KILL_AT_WRITE_IGNORE (separated by ':') and the files that start with them are not
// counted, such as a stand-in server's own database. Only for tests: it is built without the sanitizers, which
// intercept the same calls further down.
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

struct Config {
    long killAt = 0;
    char folder[PATH_MAX] = {};
    size_t folderLength = 0;
    const char* log = nullptr;
    const char* ignored = nullptr;
};

Config config;
std::atomic<long> calls{0};

__attribute__((constructor)) void readConfig() {
    const char* folder = std::getenv("KILL_AT_WRITE_DIR");
    // The kernel names open files by their real path, so the folder is compared in that form too.
    if (!folder || !::realpath(folder, config.folder))
        return;
    config.folderLength = std::strlen(config.folder);
    if (const char* at = std::getenv("KILL_AT_WRITE_N"))
        config.killAt = std::atol(at);
    config.log = std::getenv("KILL_AT_WRITE_LOG");
    config.ignored = std::getenv("KILL_AT_WRITE_IGNORE");
}

bool isIgnored(std::string_view name) {
    for (std::string_view rest = config.ignored ? config.ignored : ""; !rest.empty();) {
        const size_t end = std::min(rest.find(':'), rest.size());
        if (end > 0 && name.starts_with(rest.substr(0, end)))
            return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

/// A path made absolute, and the part of it below the folder when it lies there and is counted.
struct Place {
    char path[PATH_MAX] = {};
    const char* name = nullptr;
};

/// A relative path is taken from the working folder, as the kernel takes it.
bool makeAbsolute(const char* path, char (&absolute)[PATH_MAX]) {
    size_t used = 0;
    if (path[0] != '/') {
        if (!::getcwd(absolute, sizeof absolute))
            return false;
        used = std::strlen(absolute);
    }
    const int length = std::snprintf(absolute + used, sizeof absolute - used, path[0] == '/' ? "%s" : "/%s", path);
    return length >= 0 && static_cast<size_t>(length) < sizeof absolute - used;
}

Place place(const char* path) {
    Place place;
    if (!config.folderLength || !path || !makeAbsolute(path, place.path))
        return place;
    if (std::strncmp(place.path, config.folder, config.folderLength) != 0 || place.path[config.folderLength] != '/')
        return place;
    const char* name = place.path + config.folderLength + 1;
    place.name = isIgnored(name) ? nullptr : name;
    return place;
}

/// Counts the call when it changes a file in the folder, and kills the process when it is the chosen one.
void count(const char* call, const char* path) {
    const Place changed = place(path);
    if (!changed.name)
        return;
    const long number = calls.fetch_add(1) + 1;
    if (config.log) {
        // Straight to the kernel: the log lies outside the folder, and this must not call back into itself.
        char line[PATH_MAX + 64];
        const int length = std::snprintf(line, sizeof line, "%ld %s %s\n", number, call, changed.name);
        const int file = static_cast<int>(::syscall(SYS_open, config.log, O_WRONLY | O_CREAT | O_APPEND, 0644));
        if (file >= 0) {
            ::syscall(SYS_write, file, line, static_cast<size_t>(length));
            ::syscall(SYS_close, file);
        }
    }
    if (number == config.killAt)
        ::syscall(SYS_kill, ::getpid(), SIGKILL);
}

void countFile(const char* call, int descriptor) {
    if (!config.folderLength)
        return;
    char link[64];
    char target[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    if (length <= 0)
        return;
    target[length] = '\0';
    count(call, target);
}

/// The path that `at` names relative to the folder open as `descriptor`.
void countAt(const char* call, int descriptor, const char* path) {
    if (descriptor == AT_FDCWD || (path && path[0] == '/')) {
        count(call, path);
        return;
    }
    char link[64];
    char target[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    if (length <= 0 || std::snprintf(target + length, sizeof target - length, "/%s", path) < 0)
        return;
    count(call, target);
}

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

#define FORWARD(name, ...)                                                                                             \
    static const auto real = next<decltype(&::name)>(#name);                                                           \
    return real(__VA_ARGS__)

extern "C" {

ssize_t write(int fd, const void* data, size_t size) {
    countFile("write", fd);
    FORWARD(write, fd, data, size);
}

ssize_t writev(int fd, const iovec* parts, int count) {
    countFile("writev", fd);
    FORWARD(writev, fd, parts, count);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    countFile("pwrite", fd);
    FORWARD(pwrite, fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset) {
    countFile("pwrite64", fd);
    FORWARD(pwrite64, fd, data, size, offset);
}

ssize_t pwritev(int fd, const iovec* parts, int count, off_t offset) {
    countFile("pwritev", fd);
    FORWARD(pwritev, fd, parts, count, offset);
}

int ftruncate(int fd, off_t length) noexcept {
    countFile("ftruncate", fd);
    FORWARD(ftruncate, fd, length);
}

int ftruncate64(int fd, off64_t length) noexcept {
    countFile("ftruncate64", fd);
    FORWARD(ftruncate64, fd, length);
}

int truncate(const char* path, off_t length) noexcept {
    count("truncate", path);
    FORWARD(truncate, path, length);
}

int truncate64(const char* path, off64_t length) noexcept {
    count("truncate64", path);
    FORWARD(truncate64, path, length);
}

int rename(const char* from, const char* to) noexcept {
    count("rename", place(to).name ? to : from);
    FORWARD(rename, from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    countAt("renameat", toFolder, to);
    FORWARD(renameat, fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
    countAt("renameat2", toFolder, to);
    FORWARD(renameat2, fromFolder, from, toFolder, to, flags);
}

int unlink(const char* path) noexcept {
    count("unlink", path);
    FORWARD(unlink, path);
}

int unlinkat(int folder, const char* path, int flags) noexcept {
    countAt("unlinkat", folder, path);
    FORWARD(unlinkat, folder, path, flags);
}

int remove(const char* path) noexcept {
    count("remove", path);
    FORWARD(remove, path);
}

int rmdir(const char* path) noexcept {
    count("rmdir", path);
    FORWARD(rmdir, path);
}

} // extern "C"
