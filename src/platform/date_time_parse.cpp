/*
 * Reads a date, with an optional time of day and UTC offset, from text. DateTime::parse trims the
 * text and passes one Scanner through readDate, readTimeOfDay and readUtcOffset, in the order of
 * the text. A mismatch does not stop the reading: it clears a flag that nothing sets again, and
 * parse checks that flag once, at the end.
 */
#include "platform/date_time.h"
#include "platform/parse.h"

#include <algorithm>

namespace zentiq::platform {
namespace {

constexpr int maxOffsetHours = 14;

/// Reads from left to right and remembers whether everything it was asked for was there.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    /// Takes the next character if it is one of `choices`.
    bool accept(std::string_view choices) {
        const bool found = !rest.empty() && choices.find(rest.front()) != std::string_view::npos;
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    void require(bool condition) { valid = valid && condition; }
    void expect(std::string_view choices) { require(accept(choices)); }

    // `most` is only an upper limit, so "3/5/2024" reads as well as "03/05/2024". An empty run
    // fails the whole reading.
    std::string_view digits(size_t most) {
        const auto run = rest.substr(0, std::min(most, rest.find_first_not_of("0123456789")));
        rest.remove_prefix(run.size());
        require(!run.empty());
        return run;
    }

    // A missing or out-of-range number fails the reading but still gives a value within the
    // limits: month "13" returns 12. That lets readDate call daysInMonth before the flag has been
    // checked.
    int number(size_t width, int min, int max) {
        const int value = parseInt(digits(width)).value_or(min);
        require(value >= min && value <= max);
        return std::clamp(value, min, max);
    }

    bool readWhole() const { return valid && rest.empty(); }

private:
    std::string_view rest;
    bool valid = true;
};

DateTime readDate(Scanner& in, bool yearFirst) {
    int year = 0;
    if (yearFirst) {
        year = in.number(4, 1, 9999);
        in.expect("-/");
    }
    const int month = in.number(2, 1, 12);
    in.expect("-/");
    const int day = in.number(2, 1, 31);
    if (!yearFirst) {
        in.expect("-/");
        year = in.number(4, 1, 9999);
    }
    in.require(day <= DateTime::daysInMonth(year, month));
    return {year, month, day};
}

TimeSpan readTimeOfDay(Scanner& in) {
    TimeSpan time = TimeSpan::fromHours(in.number(2, 0, 23));
    in.expect(":");
    time.ticks += in.number(2, 0, 59) * TimeSpan::ticksPerMinute;
    if (!in.accept(":"))
        return time;
    time.ticks += in.number(2, 0, 59) * TimeSpan::ticksPerSecond;
    if (in.accept(".")) {
        // Each digit is worth a tenth of the one before it: ".25" adds 2 tenths and 5 hundredths
        // of a second.
        int64_t place = TimeSpan::ticksPerSecond;
        for (const char digit : in.digits(9))
            time.ticks += (digit - '0') * (place /= 10);
    }
    return time;
}

std::optional<TimeSpan> readUtcOffset(Scanner& in) {
    if (in.accept("Z"))
        return TimeSpan{};
    const bool west = in.accept("-");
    if (!west && !in.accept("+"))
        return std::nullopt;
    // "-05:30" and "-0530" both give 330 minutes, negated. The minutes are required.
    const int hours = in.number(2, 0, maxOffsetHours);
    in.accept(":");
    const TimeSpan offset = TimeSpan::fromMinutes(hours * 60 + in.number(2, 0, 59));
    return west ? -offset : offset;
}

} // namespace

std::optional<DateTime> DateTime::parse(std::string_view text) {
    text = trim(text);
    Scanner in(text);
    // Four leading digits mean year first; "03/0" has a slash among them, so the month leads.
    DateTime reading = readDate(in, isDigits(text.substr(0, 4)));
    std::optional<TimeSpan> offset;
    if (in.accept(" T")) {
        reading = reading + readTimeOfDay(in);
        offset = readUtcOffset(in);
    }
    if (!in.readWhole())
        return std::nullopt;
    // The offset is taken off to reach UTC: 12:00+02:00 is 10:00. Without an offset the reading is
    // returned as written.
    return offset ? fromUtcTicks(reading.ticks() - offset->ticks) : reading;
}

} // namespace zentiq::platform
