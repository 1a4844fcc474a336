/*
 * Makes a uniquely named temporary folder, with `mkdtemp` writing the final name into `root`, and
 * removes it without throwing on failure.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

namespace zentiq {

TempFolder::TempFolder() : root(std::filesystem::temp_directory_path() / "zentiq-test-XXXXXX") {
    if (!::mkdtemp(root.data()))
        throw std::runtime_error("Cannot make " + root);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

} // namespace zentiq
