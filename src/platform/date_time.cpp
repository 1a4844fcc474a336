/*
 * Does calendar and time zone arithmetic on one count of ticks since year 1. A DateTime stores
 * what the clock reads, and a local one also stores its offset; subtracting that offset gives the
 * instant. Calendar fields are computed from the reading through std::chrono, while sums and
 * differences of local times go through UTC.
 */
#include "platform/date_time.h"

#include "platform/parse.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace zentiq::platform {
namespace {

// Days from 0001-01-01 to 1970-01-01: 1969 years of 365 days plus 477 leap days.
constexpr int64_t daysBeforeUnixEpoch = 719'162;
constexpr int64_t unixEpochTicks = daysBeforeUnixEpoch * TimeSpan::ticksPerDay;
// The last tick of year 9999, whose end is 3,652,059 days after the start of year 1.
constexpr int64_t maxTicks = 3'652'059 * TimeSpan::ticksPerDay - 1;

constexpr uint64_t localBit = uint64_t{1} << 63;
constexpr uint64_t utcBit = uint64_t{1} << 62;
// The largest tick count is below 2^62, so both flag bits stay free.
constexpr uint64_t ticksMask = utcBit - 1;

int64_t clampTicks(int64_t ticks) {
    return std::clamp<int64_t>(ticks, 0, maxTicks);
}

std::chrono::year_month_day calendarDay(int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::ticksPerDay - daysBeforeUnixEpoch));
}

// Months carry over: month 13 of 2023 is January 2024. daysInMonth() relies on this for December.
int64_t ticksAtStartOf(int year, int month) {
    const auto first = std::chrono::year(year) / 1 / 1 + std::chrono::months(month - 1);
    return std::chrono::sys_days(first).time_since_epoch().count() * TimeSpan::ticksPerDay + unixEpochTicks;
}

int64_t unixSecondsOf(int64_t utcTicks) {
    // Dividing before subtracting rounds down before 1970 too: one tick before the epoch gives -1,
    // not 0.
    return utcTicks / TimeSpan::ticksPerSecond - unixEpochTicks / TimeSpan::ticksPerSecond;
}

TimeSpan zoneOffsetAt(int64_t utcTicks) {
    const std::time_t instant = unixSecondsOf(utcTicks);
    std::tm local{};
    return {localtime_r(&instant, &local) ? local.tm_gmtoff * TimeSpan::ticksPerSecond : 0};
}

} // namespace

TimeSpan TimeSpan::fromSeconds(double count) {
    constexpr auto limit = static_cast<double>(maxTicks);
    // NaN is caught first, because clamp would pass it on to llround.
    return {std::isnan(count) ? 0 : std::llround(std::clamp(count * ticksPerSecond, -limit, limit))};
}

// Whole days are dropped, so 26 hours give "02:00:00"; minus 90 seconds give "-00:01:30".
std::string TimeSpan::format() const {
    const TimeSpan length{std::abs(ticks)};
    return fmt::format("{}{:02}:{:02}:{:02}", ticks < 0 ? "-" : "", length.hours(), length.minutes(), length.seconds());
}

DateTime::DateTime(int64_t ticks, std::optional<TimeSpan> utcOffset)
    : ticks_(clampTicks(ticks)), utcOffset(utcOffset) {}

// The sum is made in doubles, so large fields cannot overflow an int. Day 32 of January becomes 1
// February.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(ticksAtStartOf(year, month) +
                   TimeSpan::fromSeconds((((day - 1.0) * 24 + hour) * 60 + minute) * 60 + second).ticks,
               std::nullopt) {}

DateTime DateTime::fromUtcTicks(int64_t ticks) {
    const TimeSpan offset = zoneOffsetAt(ticks);
    return {ticks + offset.ticks, offset};
}

DateTime DateTime::fromUnixTime(TimeSpan sinceEpoch) {
    return fromUtcTicks(unixEpochTicks + sinceEpoch.ticks);
}

// Clamping matters near year 1, where an offset east of UTC makes the UTC ticks negative and would
// spill into the flag bits.
int64_t DateTime::serialised() const {
    return isLocal() ? static_cast<int64_t>(localBit | static_cast<uint64_t>(clampTicks(utcTicks()))) : ticks_;
}

// Either flag marks UTC ticks. The offset is looked up afresh, so a time saved in another zone
// keeps its instant but may read differently.
std::optional<DateTime> DateTime::fromSerialised(int64_t value) {
    const auto bits = static_cast<uint64_t>(value);
    const auto ticks = static_cast<int64_t>(bits & ticksMask);
    if (ticks > maxTicks)
        return std::nullopt;
    return bits & (localBit | utcBit) ? fromUtcTicks(ticks) : DateTime(ticks, std::nullopt);
}

// Values are digits only, so a replaced field cannot be mistaken for a later one.
std::string DateTime::format(std::string_view pattern) const {
    std::string text = replaceAll(pattern, "yyyy", fmt::format("{:04}", year()));
    for (const auto& [field, value] :
         {std::pair{"MM", month()}, {"dd", day()}, {"HH", hour()}, {"mm", minute()}, {"ss", second()}})
        text = replaceAll(text, field, fmt::format("{:02}", value));
    return text;
}

int DateTime::year() const {
    return static_cast<int>(calendarDay(ticks_).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(calendarDay(ticks_).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(calendarDay(ticks_).day()));
}

int DateTime::daysInMonth(int year, int month) {
    return TimeSpan{ticksAtStartOf(year, month + 1) - ticksAtStartOf(year, month)}.days();
}

DateTime DateTime::asLocal() const {
    if (isLocal())
        return *this;
    // The offset depends on the instant we are looking for; a first guess lands on the right side of a clock change.
    const int64_t guess = ticks_ - zoneOffsetAt(ticks_).ticks;
    return {ticks_, zoneOffsetAt(guess)};
}

// A time without a zone is taken to be in the device's zone.
int64_t DateTime::utcTicks() const {
    return ticks_ - asLocal().utcOffset.value_or(TimeSpan{}).ticks;
}

int64_t DateTime::unixSeconds() const {
    return unixSecondsOf(utcTicks());
}

// Moves the reading and then looks up the offset again, so 08:00 stays 08:00 even if a clock
// change makes the day 23 hours long.
DateTime DateTime::addDays(int count) const {
    const DateTime moved(ticks_ + TimeSpan::fromDays(count).ticks, std::nullopt);
    return isLocal() ? moved.asLocal() : moved;
}

// Moves the instant instead: 24 hours after 08:00 reads 09:00 if the clocks went forward an hour
// in between.
DateTime DateTime::operator+(TimeSpan span) const {
    return isLocal() ? fromUtcTicks(utcTicks() + span.ticks) : DateTime(ticks_ + span.ticks, std::nullopt);
}

// One operand without a zone is enough to compare by readings.
TimeSpan DateTime::operator-(const DateTime& other) const {
    return {isLocal() && other.isLocal() ? utcTicks() - other.utcTicks() : ticks_ - other.ticks_};
}

} // namespace zentiq::platform
