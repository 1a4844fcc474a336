#pragma once

#include "app/common.h"

namespace zentiq {

/// The preference that counts the days, and so chooses the times table on the card.
inline constexpr auto tableDaysKey = "TableDays";

struct AdBreakScreenData {
    Callback<> showInterstial;
    Callback<> onPop; ///< Told when the break ends by itself, but not when the player backs out of it.
};

} // namespace zentiq
