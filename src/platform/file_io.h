#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentiq::platform {

/// An open file descriptor, or a failure to open one. Child processes do not inherit it.
class OpenFile {
public:
    /// A file that this creates is private to the user.
    OpenFile(const std::string& path, int flags);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    explicit operator bool() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

std::optional<std::string> readWholeFile(const std::string& path);
/// Writes under another name and renames, so that a crash or a full disk leaves the old content.
bool replaceFile(const std::string& path, std::string_view bytes);

} // namespace zentiq::platform
