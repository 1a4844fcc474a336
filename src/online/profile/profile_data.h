#pragma once

#include "app/common.h"

namespace zentiq {

struct ProfileData {
    std::string userId; ///< Whose card to show.
    Callback<> onPop;
};

} // namespace zentiq
