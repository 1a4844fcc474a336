#pragma once

#include "app/common.h"

namespace zentiq {

/// Hears the system's low-memory warning.
class MemoryManager : public Owner, public Instance<MemoryManager> {
public:
    MemoryManager();

    void ReceivedMemoryWarning();
};

} // namespace zentiq
