#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string_view>

namespace zentiq {

/// What can happen to a data file while the game is closed.
enum class FileFault {
    /// Cut down to nothing.
    Empty,
    /// Gone, with its journals.
    Remove,
    /// Bytes overwritten at random places, or a file of random bytes where there was none.
    Garble,
    /// Marked immutable, which holds for root too, until the next restart.
    ReadOnly,
};

std::optional<FileFault> fileFaultNamed(std::string_view name);

/// Breaks the file as the fault says; the seed chooses the bytes. Throws when it cannot.
void injectFault(const std::filesystem::path& file, FileFault fault, uint64_t seed);
/// Makes an immutable file writable again. Nothing happens to one that is not.
void makeWritable(const std::filesystem::path& file);

/// The most bytes a file of this process may hold, which stands for a nearly full disk. Writing past it fails as a
/// full disk does, and does not kill the process. The limit that was there before comes back when this ends.
class FileSizeLimit {
public:
    FileSizeLimit() = default;
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    void set(uint64_t bytes);
    void lift();

private:
    std::optional<uint64_t> previous;
};

} // namespace zentiq
