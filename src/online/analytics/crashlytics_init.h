#pragma once

#include "app/common.h"

namespace zentiq {

/// Brings up the analytics service and the crash reporter, and sends the engine's faults to the latter.
class CrashlyticsInit : public Instance<CrashlyticsInit>, public Owner {
public:
    CrashlyticsInit();

    /// Starts the services' dependency check. Call it once the profile is loaded; calling it again does no harm.
    void checkDependencies();

private:
    /// Runs on the check's worker thread.
    void onDependenciesChecked(int status);

    /// A copy under the analytics lock, since the profile belongs to the main thread.
    std::string userId;
};

} // namespace zentiq
