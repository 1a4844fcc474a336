#pragma once

#include "app/common.h"
#include "app/records/pop_up.h"

namespace zentiq {

/// For both the configured popup and the rate-us dialog.
struct AdsPopupData {
    Callback<> onPop;
    PopUp popupObj;
    bool isNative = false; ///< The store's own review prompt is available.
};

} // namespace zentiq
