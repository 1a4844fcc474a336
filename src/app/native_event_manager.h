#pragma once

#include "app/common.h"

namespace zentiq {

/// What happens when the game goes to the background, comes back or quits, in every scene but the launch.
class NativeEventManager : public Owner, public Instance<NativeEventManager> {
public:
    NativeEventManager();
};

} // namespace zentiq
