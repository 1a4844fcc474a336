/*
 * Damages real files in a temporary folder and checks what is left on disk or what the system then
 * refuses. Each fault starts from known content, so the result can be compared by size or byte for
 * byte. Faults that outlast the call are lifted again within the test that sets them.
 */
#include "drive/file_faults.h"
#include "support/temp_folder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace zentiq {
namespace {

namespace fs = std::filesystem;

// Ten times the size limit set in the last test, so writing it whole must overrun that limit.
const std::string original(1000, 'a');

void write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FileFaults, EmptyRemoveAndGarble) {
    TempFolder folder;
    const fs::path file = folder / "db.sqlite";

    write(file, original);
    injectFault(file, FileFault::Empty, 0);
    EXPECT_EQ(fs::file_size(file), 0u);

    write(file, original);
    write(folder / "db.sqlite-wal", "log");
    injectFault(file, FileFault::Remove, 0);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(folder / "db.sqlite-wal"));

    // A missing file becomes one of garbage.
    injectFault(file, FileFault::Garble, 1);
    EXPECT_GT(fs::file_size(file), 0u);

    std::string garbled[2];
    for (auto& each : garbled) {
        // Both rounds garble the same bytes with the same last argument, 9, so equal results show
        // that the damage is repeatable.
        write(file, original);
        injectFault(file, FileFault::Garble, 9);
        each = read(file);
    }
    EXPECT_NE(garbled[0], original);
    EXPECT_EQ(garbled[0], garbled[1]);
}

// Immutable holds for root too, which file modes do not.
TEST(FileFaults, ReadOnlyRefusesEveryWriterUntilMadeWritable) {
    TempFolder folder;
    const fs::path file = folder / "db.sqlite";
    write(file, original);
    try {
        injectFault(file, FileFault::ReadOnly, 0);
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << "this file system has no immutable files: " << error.what();
    }
    EXPECT_LT(::open(file.c_str(), O_WRONLY), 0);
    // An immutable file cannot be deleted either, so this has to come before the folder can be
    // cleared away.
    makeWritable(file);
    const int descriptor = ::open(file.c_str(), O_WRONLY);
    EXPECT_GE(descriptor, 0);
    ::close(descriptor);
}

TEST(FileFaults, ASizeLimitFailsTheWriteAndSparesTheProcess) {
    TempFolder folder;
    const fs::path file = folder / "big";
    {
        // The limit lasts as long as this block; the full write after it succeeds again.
        FileSizeLimit limit;
        limit.set(100);
        std::ofstream out(file, std::ios::binary);
        // Without the flush the bytes could wait in the stream's buffer, and the failure would not
        // show yet.
        out << original << std::flush;
        EXPECT_FALSE(out.good());
        EXPECT_LE(fs::file_size(file), 100u);
    }
    write(file, original);
    EXPECT_EQ(fs::file_size(file), original.size());
}

} // namespace
} // namespace zentiq
