#pragma once

#include <stdexcept>

namespace zentiq::platform {

/// What kept a write from reaching the save file.
enum class StorageFault { DiskFull, NotWritable, Other };

/// A write that failed. What was stored before it is intact.
struct StorageError : std::runtime_error {
    StorageError(StorageFault fault, const std::string& what) : std::runtime_error(what), fault(fault) {}

    StorageFault fault;
};

} // namespace zentiq::platform
