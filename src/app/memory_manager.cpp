/*
 * Subscribes to the platform's low-memory notice when constructed, and answers each one with a log
 * line.
 */
#include "app/memory_manager.h"

#include "platform/lifecycle.h"

namespace zentiq {

MemoryManager::MemoryManager() {
    platform::Lifecycle::instance().onLowMemory.connect({this, &MemoryManager::ReceivedMemoryWarning});
}

void MemoryManager::ReceivedMemoryWarning() {
    log::warning("Memory Manager RECEIVED LOW MEMORY WARNING!");
}

} // namespace zentiq
