/*
 * Reads whole files, and replaces them through a draft that reaches the disk before it takes the
 * real name. Both rely on OpenFile, whose destructor closes the descriptor on every early return.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

namespace zentiq::platform {
namespace {

bool writeDurably(const std::string& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file)
        return false;
    // One write may accept fewer bytes than it was given, so the loop goes on with the rest.
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(::write(file.descriptor(), bytes.data(), bytes.size()));
        if (count <= 0)
            return false;
        bytes.remove_prefix(count);
    }
    // Without this, a crash soon after the rename could leave the real name on an incomplete file.
    return ::fsync(file.descriptor()) == 0;
}

} // namespace

OpenFile::OpenFile(const std::string& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}

OpenFile::~OpenFile() {
    if (*this)
        ::close(descriptor_);
}

std::optional<std::string> readWholeFile(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    if (!file)
        return std::nullopt;
    std::string content;
    std::array<char, 16384> buffer{};
    // Zero is the end of the file; a failure is -1, which enters the body.
    while (const ssize_t count = TEMP_FAILURE_RETRY(::read(file.descriptor(), buffer.data(), buffer.size()))) {
        if (count < 0)
            return std::nullopt;
        content.append(buffer.data(), count);
    }
    return content;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".part";
    if (writeDurably(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(draft.c_str());
    return false;
}

} // namespace zentiq::platform
