/*
 * Carries the callback that the daily reward dialog's opener hands over.
 */
#pragma once

#include "app/common.h"

namespace zentiq {

struct DailyRewardData {
    Callback<> onPop;
};

} // namespace zentiq
