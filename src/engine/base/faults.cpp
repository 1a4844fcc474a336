/*
 * Logs the exception being handled, then counts it and passes its message on if a `Faults`
 * instance exists.
 */
#include "engine/base/faults.h"

#include "engine/base/log.h"

namespace zentiq::engine {
namespace {

std::string currentMessage() {
    try {
        // Rethrowing recovers the exception's type; with none being handled, this would terminate
        // the program.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

void Faults::reportCurrent() noexcept {
    try {
        const std::string message = currentMessage();
        log::always("Unhandled exception: {}", message);
        if (Faults* faults = tryInstance()) {
            // Counted first, so a throwing callback cannot lose the count.
            ++faults->count_;
            faults->onFault(message);
        }
    } catch (...) {
        // A reporter that fails has nobody left to tell.
    }
}

} // namespace zentiq::engine
