#pragma once

#include "app/common.h"

namespace zentiq {

struct DailyQuestScreenData {
    Callback<> onPop;
};

} // namespace zentiq
