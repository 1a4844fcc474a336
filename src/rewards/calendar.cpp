/*
 * Compares local calendar dates, not elapsed hours, to decide when a daily reward is due. isNewDay
 * asks about a stored day and markToday moves it forward.
 */
#include "rewards/calendar.h"

#include "app/common.h"
#include "app/utillites.h"

namespace zentiq::calendar {

namespace {

constexpr int quietMinutesAfterInstall = 5;

} // namespace

DateTime midnight(int daysAgo) {
    const auto day = now().date().addDays(-daysAgo);
    const auto start = day.asLocal();
    // Where summer time skips midnight, that instant is still the evening before.
    return (start + TimeSpan{}).date() < day ? start.addHours(1) : start;
}

bool isBeforeToday(DateTime time) {
    return now().date() > time.date();
}

bool isNewDay(std::string_view key) {
    // Yesterday is stored so that the comparison below makes the first question come out true.
    if (!prefs().has(key))
        prefs().setDateTime(key, midnight(1));
    return isBeforeToday(prefs().getDateTime(key));
}

void markToday(std::string_view key) {
    if (isBeforeToday(prefs().getDateTime(key)))
        prefs().setDateTime(key, midnight());
}

bool isJustInstalled() {
    // True at 4:59 after installation, false from 5:00 on.
    return now() < Utillites::installTime().addMinutes(quietMinutesAfterInstall);
}

} // namespace zentiq::calendar
