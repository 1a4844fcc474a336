#pragma once

#include <cstddef>

namespace zentiq {

/// How often this thread has called `operator new`.
size_t allocationCount();

} // namespace zentiq
