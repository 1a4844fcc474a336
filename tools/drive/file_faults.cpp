/*
 * Damages or locks a data file on request and caps how large files may grow, using Linux calls.
 * `injectFault` carries out one `FileFault`, and `makeWritable` undoes only the read-only one, by
 * clearing the inode's immutable flag. `FileSizeLimit` stands apart: it changes a limit of the
 * whole process, remembers the first value it replaced and puts it back in `lift`.
 */
#include "drive/file_faults.h"

#include "platform/random.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

namespace zentiq {
namespace {

constexpr std::string_view journalSuffixes[] = {"-wal", "-shm", "-journal"};
constexpr int mostGarbledRuns = 8;
constexpr int longestGarbledRun = 64;
constexpr int garbageFileSize = 4096;

[[noreturn]] void fail(const std::filesystem::path& file, std::string_view what) {
    throw std::runtime_error(fmt::format("cannot {} {}: {}", what, file.string(), std::strerror(errno)));
}

/// Runs `change` on the file's inode flags.
void changeFlags(const std::filesystem::path& file, const std::function<int(int)>& change) {
    // Opening for reading is enough for the flag calls, and an immutable file could not be opened
    // for writing.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
    if (descriptor < 0)
        fail(file, "open");
    int flags = 0;
    // The comma expression yields true whatever the new flags are, so the write also follows when
    // `change` returns 0.
    const bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 && (flags = change(flags), true) &&
                      ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(descriptor);
    if (!done)
        fail(file, "change the flags of");
}

void garble(const std::filesystem::path& file, uint64_t seed) {
    platform::RandomGenerator random(seed);
    const auto randomByte = [&random] { return static_cast<char>(random.range(0, 256)); };
    std::error_code missing;
    const auto size = static_cast<int>(std::min<std::uintmax_t>(std::filesystem::file_size(file, missing), INT32_MAX));
    std::ios::openmode mode = std::ios::in | std::ios::out | std::ios::binary;
    if (missing)
        mode |= std::ios::trunc;
    std::fstream bytes(file, mode);
    if (missing || size == 0) {
        for (int count = 0; count < garbageFileSize; ++count)
            bytes.put(randomByte());
    } else {
        for (int runs = random.range(1, mostGarbledRuns + 1); runs > 0; --runs) {
            // A run may start near the end and lengthen the file: 64 bytes from offset 90 of a
            // 100-byte file make it 154 bytes long.
            bytes.seekp(random.range(0, size));
            for (int count = random.range(1, longestGarbledRun + 1); count > 0; --count)
                bytes.put(randomByte());
        }
    }
    // Buffered bytes may fail only when written out, so they are flushed here, where the error can
    // still be reported.
    if (!bytes.flush())
        fail(file, "garble");
}

} // namespace

std::optional<FileFault> fileFaultNamed(std::string_view name) {
    constexpr std::pair<std::string_view, FileFault> names[] = {
        {"empty", FileFault::Empty},
        {"remove", FileFault::Remove},
        {"garble", FileFault::Garble},
        {"readonly", FileFault::ReadOnly},
    };
    const auto* found = std::ranges::find(names, name, &std::pair<std::string_view, FileFault>::first);
    return found == std::end(names) ? std::nullopt : std::optional(found->second);
}

void injectFault(const std::filesystem::path& file, FileFault fault, uint64_t seed) {
    switch (fault) {
    case FileFault::Empty:
        if (::truncate(file.c_str(), 0) != 0 && errno != ENOENT)
            fail(file, "empty");
        return;
    case FileFault::Remove:
        std::filesystem::remove(file);
        // A journal left behind could be applied to a new database made under the same name.
        for (const auto suffix : journalSuffixes)
            std::filesystem::remove(file.string() + std::string(suffix));
        return;
    case FileFault::Garble: return garble(file, seed);
    case FileFault::ReadOnly:
        if (std::filesystem::exists(file))
            changeFlags(file, [](int flags) { return flags | FS_IMMUTABLE_FL; });
        return;
    }
}

void makeWritable(const std::filesystem::path& file) {
    if (std::filesystem::exists(file))
        changeFlags(file, [](int flags) { return flags & ~FS_IMMUTABLE_FL; });
}

void FileSizeLimit::set(uint64_t bytes) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the first call records it: `set(100)`, then `set(50)`, then `lift` returns to the value
    // before both.
    if (!previous)
        previous = limit.rlim_cur;
    // By default this signal ends the process; ignored, it leaves the write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    // The soft limit may not exceed the hard one, which stays untouched so that `lift` can raise
    // the soft one again.
    limit.rlim_cur = std::min<rlim_t>(bytes, limit.rlim_max);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error(fmt::format("cannot limit the file size: {}", std::strerror(errno)));
}

void FileSizeLimit::lift() {
    if (!previous)
        return;
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = *std::exchange(previous, std::nullopt);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace zentiq
