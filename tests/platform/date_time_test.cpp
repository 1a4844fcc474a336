/*
 * Checks DateTime under fixed time zones, so the results don't depend on the machine. A plain
 * value is just a reading of the clock, while one made with asLocal stands for an instant, and the
 * tests show how the two differ when stored, moved and compared. Parsing and the ends of the
 * calendar follow.
 */
#include "support/game_test.h"
#include "support/time_zone.h"

namespace zentiq {
namespace {

/// Clocks in Berlin go forward on 2026-03-29 at 02:00 and back on 2026-10-25 at 03:00.
class DateTimeTest : public testing::Test {
protected:
    const TimeZone zone{"Europe/Berlin"};
};

TEST_F(DateTimeTest, AStoredLocalTimeKeepsItsInstantAndAParsedOneItsReading) {
    const DateTime parsed(2000, 1, 1, 1, 0, 0);
    // These are the ticks from the start of year 1 to 2000-01-01 00:00 UTC. Berlin is an hour
    // ahead in winter, so 01:00 there is that midnight. A local value is stored as UTC with the
    // top bit set, a plain one as its own reading.
    constexpr int64_t utcMidnight = 630'822'816'000'000'000;
    const int64_t local = parsed.asLocal().serialised();
    EXPECT_EQ(local, INT64_MIN + utcMidnight);
    EXPECT_EQ(parsed.serialised(), utcMidnight + TimeSpan::ticksPerHour);

    // From here on the zone is Los Angeles, eight hours behind UTC: the local value moves to 16:00
    // the day before, the plain one still reads 01:00.
    const TimeZone abroad("America/Los_Angeles");
    EXPECT_EQ(DateTime::fromSerialised(local)->format(), "1999-12-31 16:00:00");
    EXPECT_EQ(DateTime::fromSerialised(local)->unixSeconds(), 946'684'800);
    EXPECT_EQ(DateTime::fromSerialised(parsed.serialised())->format(), "2000-01-01 01:00:00");
    EXPECT_FALSE(DateTime::fromSerialised(-1));
}

TEST_F(DateTimeTest, SummerTimeBendsNeitherElapsedTimeNorTheCountOfDays) {
    const DateTime saturday = DateTime(2026, 3, 28, 23, 30, 0).asLocal();
    // Hours count elapsed time: 23:30 plus three passes the missing hour and lands on 03:30. Days
    // keep the clock reading, so that one day lasts only 23 hours.
    EXPECT_EQ(saturday.addHours(3).format(), "2026-03-29 03:30:00");
    EXPECT_EQ(saturday.addDays(1).format(), "2026-03-29 23:30:00");
    EXPECT_EQ((saturday.addDays(1) - saturday).totalHours(), 23);
    EXPECT_EQ((saturday.addDays(2).date() - saturday.date()).totalDays(), 2);

    // 02:30 occurs twice that night. Both values print alike but are an hour apart, and storing
    // them must keep them apart.
    const DateTime firstTime = DateTime(2026, 10, 25, 1, 30, 0).asLocal().addHours(1);
    const DateTime secondTime = firstTime.addHours(1);
    EXPECT_EQ(firstTime.format(), secondTime.format());
    EXPECT_LT(firstTime, secondTime);
    EXPECT_EQ(DateTime::fromSerialised(firstTime.serialised()), firstTime);
    EXPECT_EQ(DateTime::fromSerialised(secondTime.serialised()), secondTime);
}

TEST_F(DateTimeTest, ParsesWhatServersSendAndNothingElse) {
    // Times with an offset are turned into Berlin time: 10:00 at -05:30 is 15:30 UTC and so 16:30.
    // With slashes and the year last, the month comes first.
    for (const auto& [text, expected] : {std::pair{"2024-02-29 23:59:59", "2024-02-29 23:59:59"},
                                         {" 2026-03-04 ", "2026-03-04 00:00:00"},
                                         {"2026/3/4 9:05", "2026-03-04 09:05:00"},
                                         {"03/04/2026 10:00:00", "2026-03-04 10:00:00"},
                                         {"2026-07-01T10:00:00.250Z", "2026-07-01 12:00:00"},
                                         {"2026-01-01T10:00:00-05:30", "2026-01-01 16:30:00"},
                                         {"9999-12-31 23:59:59", "9999-12-31 23:59:59"}})
        EXPECT_EQ(DateTime::parse(text).value_or(DateTime{}).format(), expected);

    for (const char* text : {"", "soon", "2026-02-29", "2026-13-01", "0000-00-00 00:00:00", "2026-03-04 24:00:00",
                             "2026-03-04 10", "2026-03-04 10:00:00 or so", "12026-03-04"})
        EXPECT_FALSE(DateTime::parse(text)) << text;
}

TEST_F(DateTimeTest, ArithmeticStopsAtTheEndsOfTheCalendar) {
    const DateTime today = DateTime(2026, 3, 4).asLocal();
    // Overlong steps stop at the last or first year instead of overflowing.
    EXPECT_EQ(today.addSeconds(1e300).year(), 9999);
    EXPECT_EQ(today.addDays(INT32_MIN).format(), "0001-01-01 00:00:00");
    EXPECT_EQ((today - DateTime{}).days(), 739'678);
}

} // namespace
} // namespace zentiq
