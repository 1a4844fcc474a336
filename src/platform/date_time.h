#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zentiq::platform {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t ticksPerSecond = 10'000'000;
    static constexpr int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr int64_t ticksPerDay = 24 * ticksPerHour;

    int64_t ticks = 0;

    /// These clamp at ten thousand years, so a number from outside cannot overflow.
    static TimeSpan fromSeconds(double count);
    static TimeSpan fromMinutes(double count) { return fromSeconds(count * 60); }
    static TimeSpan fromHours(double count) { return fromMinutes(count * 60); }
    static TimeSpan fromDays(double count) { return fromHours(count * 24); }

    constexpr double totalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    constexpr double totalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }
    constexpr double totalHours() const { return static_cast<double>(ticks) / ticksPerHour; }
    constexpr double totalDays() const { return static_cast<double>(ticks) / ticksPerDay; }

    /// The whole components, as in 2 days, 3 hours, 59 minutes and 7 seconds.
    constexpr int days() const { return static_cast<int>(ticks / ticksPerDay); }
    constexpr int hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }

    /// "HH:mm:ss", without the days.
    std::string format() const;

    constexpr auto operator<=>(const TimeSpan&) const = default; // NOLINT(modernize-use-nullptr)
    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    constexpr TimeSpan operator-() const { return {-ticks}; }
};

/// A reading of the calendar and the clock, from year 1 to year 9999; arithmetic stops at both ends.
///
/// A local time (`now()` and whatever is computed from it) also knows its instant, so two of them differ by the time
/// that really passed, summer time or not. A parsed time and a `date()` have no zone and compare by what they read.
class DateTime {
public:
    /// 0001-01-01 00:00, which stands for "never".
    constexpr DateTime() = default;
    /// Without a zone. Fields out of range carry over.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The local time at an instant, given in UTC ticks since year 1.
    static DateTime fromUtcTicks(int64_t ticks);
    static DateTime fromUnixTime(TimeSpan sinceEpoch);
    /// "yyyy-MM-dd" (or with slashes, or "MM/dd/yyyy"), then perhaps " HH:mm[:ss[.f]]" (or with a "T"), then perhaps
    /// "Z" or an offset, which makes it a local time.
    static std::optional<DateTime> parse(std::string_view text);

    /// The stored form: the top bit and UTC ticks for a local time, the plain ticks otherwise.
    int64_t serialised() const;
    static std::optional<DateTime> fromSerialised(int64_t value);

    /// The pattern knows yyyy, MM, dd, HH, mm and ss; all else is copied.
    std::string format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    static int daysInMonth(int year, int month);

    /// Midnight of this calendar day. Two dates are always whole days apart.
    DateTime date() const { return {ticks_ - ticks_ % TimeSpan::ticksPerDay, std::nullopt}; }
    TimeSpan timeOfDay() const { return {ticks_ % TimeSpan::ticksPerDay}; }

    /// What the clock reads, as ticks since year 1.
    int64_t ticks() const { return ticks_; }
    bool isLocal() const { return utcOffset.has_value(); }
    /// The same reading, taken to be in the device's zone.
    DateTime asLocal() const;
    /// Whole seconds since 1970-01-01 00:00 UTC.
    int64_t unixSeconds() const;

    /// The same time of day, `count` calendar days on.
    DateTime addDays(int count) const;
    DateTime addHours(double count) const { return *this + TimeSpan::fromHours(count); }
    DateTime addMinutes(double count) const { return *this + TimeSpan::fromMinutes(count); }
    DateTime addSeconds(double count) const { return *this + TimeSpan::fromSeconds(count); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const;
    std::strong_ordering operator<=>(const DateTime& other) const { return (*this - other).ticks <=> 0; }
    bool operator==(const DateTime& other) const { return (*this - other).ticks == 0; }

private:
    DateTime(int64_t ticks, std::optional<TimeSpan> utcOffset);
    int64_t utcTicks() const;

    int64_t ticks_ = 0;
    std::optional<TimeSpan> utcOffset;
};

} // namespace zentiq::platform
