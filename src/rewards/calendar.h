#pragma once

#include "platform/date_time.h"

#include <string_view>

/// When the rewards come round. "Once a day" goes by the local date, however many hours the day has.
namespace zentiq::calendar {

/// The local midnight that began the day, `daysAgo` days back.
platform::DateTime midnight(int daysAgo = 0);
/// Whether today's date is later than the date of `time`.
bool isBeforeToday(platform::DateTime time);

/// Whether today is later than the day stored under `key`. A missing key is stored as yesterday.
bool isNewDay(std::string_view key);
/// Stores today under `key`. A later day stays, so that setting the clock back and forth earns nothing.
void markToday(std::string_view key);

/// The first minutes after installation, in which no offer interrupts the player.
bool isJustInstalled();

} // namespace zentiq::calendar
