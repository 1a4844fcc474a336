#pragma once

#include "app/common.h"

namespace zentiq {

struct FortuneWheelScreenData {
    Callback<int> onPop; ///< Gets the diamonds won while the screen was open.
};

} // namespace zentiq
