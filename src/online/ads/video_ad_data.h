#pragma once

#include "app/common.h"

namespace zentiq {

struct VideoAdData {
    Callback<bool> onPop;    ///< Told once whether the reward was earned. The caller credits it.
    std::string adPlacement; ///< One of `AdPlacements`.
};

} // namespace zentiq
