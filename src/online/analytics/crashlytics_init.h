#pragma once

#include "app/common.h"

#include <mutex>

namespace zentiq {

/// Brings up the analytics service and the crash reporter, and sends the engine's faults to the latter.
class CrashlyticsInit : public Instance<CrashlyticsInit>, public Owner {
public:
    CrashlyticsInit();

    /// Starts the services' dependency check. Call it once the profile is loaded; calling it again does no harm.
    void checkDependencies();

    /// The analytics lock, which guards `Globals::isAnalyticsReady` and `Globals::pendingAnalyticsEvents`.
    [[nodiscard]] std::scoped_lock<std::mutex> lock() { return std::scoped_lock(mutex); }

private:
    /// Runs on the check's worker thread.
    void onDependenciesChecked(int status);

    std::mutex mutex;
    /// A copy kept under the lock, since the profile belongs to the main thread.
    std::string userId;
};

} // namespace zentiq
