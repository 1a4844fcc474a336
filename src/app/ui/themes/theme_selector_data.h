#pragma once

#include "app/common.h"

namespace zentiq {

struct ThemeSelectorData {
    int winMin = 1; ///< The lowest exponent on the preview blocks.
    Callback<> onPop;
};

struct BackgroundSelectorData {
    Callback<> onPop;
};

} // namespace zentiq
