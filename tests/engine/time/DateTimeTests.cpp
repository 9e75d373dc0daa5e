/*
 * Pins the arithmetic, zone conversions and text forms of the engine's date-time types. The zone
 * and ISO tests take a FakeWallClock with a set UTC offset in place of the machine's clock, so
 * their results don't depend on where or when they run. Values are built from parts or ticks,
 * shifted by spans or through the clock, and written as text that is often read back. Equality
 * looks at the ticks alone, so a test that cares about the kind must use Identical.
 */
#include <gtest/gtest.h>

#include "engine/time/DateTime.h"
#include "engine/time/TimeText.h"
#include "engine/time/WallClock.h"

namespace Engine {
namespace {

// With ClockAt's 08:00 UTC this offset makes local time 10:00, the base of the expected hours
// below.
const TimeSpan kPlusTwo(2, 0, 0);

// Only the offset varies between clocks; the UTC instant is fixed. Formatters and parsers receive
// the clock as an argument, and the offset alone decides what a Local value looks like in UTC.
FakeWallClock ClockAt(TimeSpan offset) {
    return FakeWallClock(DateTime(2024, 5, 1, 8, 0, 0, DateTimeKind::Utc), offset);
}

// Ticks count from 0001-01-01, ten million to the second. 2024-01-01 lies 738,885 days after that,
// and 738,885 × 864,000,000,000 gives the literal checked below.
TEST(DateTimeTest, CalendarPartsAndKnownTickCounts) {
    const DateTime value(2024, 2, 29, 13, 45, 30, DateTimeKind::Local);
    EXPECT_EQ(value.Year(), 2024);
    EXPECT_EQ(value.Month(), 2);
    EXPECT_EQ(value.Day(), 29);
    EXPECT_EQ(value.Hour(), 13);
    EXPECT_EQ(value.Minute(), 45);
    EXPECT_EQ(value.Second(), 30);
    EXPECT_EQ(value.Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(2024, 1, 1).Ticks(), 638'396'640'000'000'000);
    // The last whole second plus 9,999,999 ticks is the last tick of the range, so MaxTicks itself
    // is still a valid value.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks() + TimeSpan::TicksPerSecond - 1, DateTime::MaxTicks);
    EXPECT_EQ(DateTime(2024, 1, 1).GetDayOfWeek(), DayOfWeek::Monday);
    // Day 0 is a Monday, so the weekday follows from the day count modulo 7: 738,885 divides
    // evenly by 7, which makes 2024-01-01 a Monday too.
    EXPECT_EQ(DateTime(1, 1, 1).GetDayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1).Day(), 29);
    EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1).Month(), 3);
    // Date() must drop the time and keep the kind; EXPECT_EQ would not notice a lost Utc.
    EXPECT_TRUE(DateTime(2024, 2, 29, 13, 0, 0, DateTimeKind::Utc)
                    .Date()
                    .Identical(DateTime(2024, 2, 29, 0, 0, 0, DateTimeKind::Utc)));
}

// TryCreate and FromTicks answer bad input with an empty result. Hour 24 is refused as well, not
// carried into the next day.
TEST(DateTimeTest, InvalidPartsAreRefused) {
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29));
    EXPECT_FALSE(DateTime::TryCreate(2024, 13, 1));
    EXPECT_FALSE(DateTime::TryCreate(0, 1, 1));
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 24, 0, 0));
    EXPECT_FALSE(DateTime::FromTicks(-1));
    EXPECT_FALSE(DateTime::FromTicks(DateTime::MaxTicks + 1));
    // A constructor has no empty result to give, so impossible parts yield the minimum value.
    // Callers that must tell the two apart need TryCreate.
    EXPECT_EQ(DateTime(2023, 2, 29), DateTime::MinValue());
}

// Leaving the range at either end stops at that end; nothing wraps round.
TEST(DateTimeTest, ArithmeticSaturatesAtTheEndsOfTheRange) {
    EXPECT_TRUE((DateTime::MinValue() - TimeSpan(1, 0, 0, 0)).Identical(DateTime::MinValue()));
    EXPECT_EQ(DateTime::MaxValue().AddTicks(1), DateTime::MaxValue());
    // A double this large doesn't fit a 64-bit tick count, and converting it would be undefined in
    // C++, so the limit has to be applied before the conversion.
    EXPECT_EQ(DateTime::MinValue().AddDays(-1e300), DateTime::MinValue());
    EXPECT_EQ(DateTime::MinValue().AddMinutes(90).Minute(), 30);
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(0.5).FractionTicks(), 5'000'000);
}

TEST(DateTimeTest, ComparisonAndSubtractionIgnoreTheKind) {
    const DateTime local(2024, 1, 1, 10, 0, 0, DateTimeKind::Local);
    const DateTime utc(2024, 1, 1, 10, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(local, utc);
    EXPECT_FALSE(local.Identical(utc));
    EXPECT_EQ((local - utc).Ticks(), 0);
    // One tick is enough to put the UTC value after the local one, though their kinds differ.
    EXPECT_LT(local, utc.AddTicks(1));
}

// The time computations the rules make between two date-times.
TEST(DateTimeTest, SpansBetweenDateTimes) {
    // Each span is added to this start and the start subtracted again, so Add, subtraction and the
    // span's own accessors are checked together.
    const DateTime start(2024, 1, 1, 10, 0, 0, DateTimeKind::Local);
    struct Case {
        TimeSpan span;
        double totalDays;
        std::int64_t wholeMinutes;
        std::int64_t wholeSeconds;
        int days;
    };
    // The whole counts cut towards zero: minus 29:59 is -29 minutes, not -30, and 90.9 seconds are
    // 1 minute or 90 seconds. Half a second below zero counts as 0. Days() follows the same rule,
    // so minus 36 hours gives -1 while TotalDays() gives -1.5.
    const Case cases[] = {
        {TimeSpan(1, 12, 0, 0), 1.5, 2160, 129600, 1},
        {TimeSpan(0, 29, 59), 29.0 * 60 / 86400 + 59.0 / 86400, 29, 1799, 0},
        {-TimeSpan(0, 29, 59), -(29.0 * 60 + 59) / 86400, -29, -1799, 0},
        {TimeSpan::FromSeconds(90.9), 90.9 / 86400, 1, 90, 0},
        {TimeSpan::FromSeconds(-0.5), -0.5 / 86400, 0, 0, 0},
        {TimeSpan(3, 0, 0, 0), 3.0, 4320, 259200, 3},
        {-TimeSpan(1, 12, 0, 0), -1.5, -2160, -129600, -1},
    };
    for (const Case& c : cases) {
        const TimeSpan between = start.Add(c.span) - start;
        EXPECT_DOUBLE_EQ(between.TotalDays(), c.totalDays) << FormatConstant(c.span);
        EXPECT_EQ(between.WholeMinutes(), c.wholeMinutes) << FormatConstant(c.span);
        EXPECT_EQ(between.WholeSeconds(), c.wholeSeconds) << FormatConstant(c.span);
        EXPECT_EQ(between.Days(), c.days) << FormatConstant(c.span);
    }
    const TimeSpan parts(1, 2, 3, 4);
    EXPECT_EQ(parts.Hours(), 2);
    EXPECT_EQ(parts.Minutes(), 3);
    EXPECT_EQ(parts.Seconds(), 4);
    // The sign reaches every part: the negated span of 1 day 2 hours reports -2 hours, not 22.
    EXPECT_EQ((-parts).Hours(), -2);
}

TEST(WallClockTest, FakeClockGivesLocalTimeAtItsOffset) {
    FakeWallClock clock = ClockAt(kPlusTwo);
    EXPECT_TRUE(clock.Now().Identical(DateTime(2024, 5, 1, 10, 0, 0, DateTimeKind::Local)));
    // The argument has no kind and is taken as local time, so 23:30 at +2 hours becomes 21:30 UTC.
    clock.SetLocalNow(DateTime(2024, 5, 1, 23, 30, 0));
    EXPECT_TRUE(clock.UtcNow().Identical(DateTime(2024, 5, 1, 21, 30, 0, DateTimeKind::Utc)));
    // One hour past 23:30 crosses local midnight, so the day turns to the 2nd although UTC is
    // still on the 1st. The offset stays as it was.
    clock.Advance(TimeSpan(1, 0, 0));
    EXPECT_EQ(clock.Now().Day(), 2);
    EXPECT_EQ(clock.LocalUtcOffset(), kPlusTwo);

    const DateTime local(2024, 5, 1, 10, 0, 0, DateTimeKind::Local);
    EXPECT_TRUE(clock.ToUniversalTime(local).Identical(DateTime(2024, 5, 1, 8, 0, 0, DateTimeKind::Utc)));
    // A value that is already Local comes back unchanged; adding the offset again would give
    // 12:00.
    EXPECT_TRUE(clock.ToLocalTime(local).Identical(local));
    // Unspecified values count as UTC going to local time and as local going to UTC.
    EXPECT_EQ(clock.ToLocalTime(DateTime(2024, 5, 1, 10, 0, 0)).Hour(), 12);
    EXPECT_EQ(clock.ToUniversalTime(DateTime(2024, 5, 1, 10, 0, 0)).Hour(), 8);
}

// The offset belongs to the clock used for this case and shows in the text only when the value is
// Local.
struct IsoCase {
    DateTime value;
    TimeSpan offset;
    const char* text;
};

// The suffix carries the kind: Z for Utc, an offset for Local, nothing for Unspecified. A zero
// offset is still written as +00:00, or a Local value would come back as Utc.
TEST(TimeTextTest, Iso8601WritesAndReadsBackEveryKind) {
    const DateTime base(2024, 5, 1, 10, 30, 0, DateTimeKind::Local);
    const IsoCase cases[] = {
        {DateTime::MinValue(), kPlusTwo, "0001-01-01T00:00:00"},
        {base, kPlusTwo, "2024-05-01T10:30:00+02:00"},
        {base.SpecifyKind(DateTimeKind::Utc), kPlusTwo, "2024-05-01T10:30:00Z"},
        {base.SpecifyKind(DateTimeKind::Unspecified), kPlusTwo, "2024-05-01T10:30:00"},
        {base, TimeSpan(), "2024-05-01T10:30:00+00:00"},
        {base, -TimeSpan(5, 30, 0), "2024-05-01T10:30:00-05:30"},
        // fractions of 1 and 7 digits, trailing zeros dropped
        {base.AddTicks(5'000'000), kPlusTwo, "2024-05-01T10:30:00.5+02:00"},
        {base.AddTicks(1'200'000), kPlusTwo, "2024-05-01T10:30:00.12+02:00"},
        {base.AddTicks(1'234'567), kPlusTwo, "2024-05-01T10:30:00.1234567+02:00"},
        {base.AddTicks(1), kPlusTwo, "2024-05-01T10:30:00.0000001+02:00"},
        {DateTime(DateTime::MaxTicks, DateTimeKind::Utc), kPlusTwo, "9999-12-31T23:59:59.9999999Z"},
    };
    for (const IsoCase& c : cases) {
        // The same clock writes and reads. With another offset the text would still parse, but to
        // a different local hour.
        const FakeWallClock clock = ClockAt(c.offset);
        EXPECT_EQ(FormatIso8601(c.value, clock), c.text);
        const std::optional<DateTime> back = ParseIso8601(c.text, clock);
        ASSERT_TRUE(back) << c.text;
        EXPECT_TRUE(back->Identical(c.value)) << c.text << " read back as " << FormatIso8601(*back, clock);
    }
}

// The written offset is taken off and the clock's added: 10:30+05:00 is 05:30 UTC and so 07:30
// here. In the 23:30-01:00 case the result moves on to 02:30 the next day.
TEST(TimeTextTest, Iso8601OffsetsFromAnotherZoneReadAsLocalTime) {
    const FakeWallClock clock = ClockAt(kPlusTwo);
    // For the last case, stopping at the minimum in UTC and then adding two hours would give
    // 02:00, so the limit has to hold for the whole shift of minus three hours.
    const struct {
        const char* text;
        DateTime expected;
    } cases[] = {
        {"2024-05-01T10:30:00+05:00", DateTime(2024, 5, 1, 7, 30, 0, DateTimeKind::Local)},
        {"2024-05-01T10:30:00-01:00", DateTime(2024, 5, 1, 13, 30, 0, DateTimeKind::Local)},
        {"2024-05-01T10:30:00+0500", DateTime(2024, 5, 1, 7, 30, 0, DateTimeKind::Local)},
        {"2024-05-01T10:30:00+05", DateTime(2024, 5, 1, 7, 30, 0, DateTimeKind::Local)},
        {"2024-05-01T23:30:00-01:00", DateTime(2024, 5, 2, 2, 30, 0, DateTimeKind::Local)},
        // the minimum date-time written at an offset east of here stays at the minimum
        {"0001-01-01T00:00:00+05:00", DateTime(0, DateTimeKind::Local)},
    };
    for (const auto& c : cases) {
        const std::optional<DateTime> value = ParseIso8601(c.text, clock);
        ASSERT_TRUE(value) << c.text;
        EXPECT_TRUE(value->Identical(c.expected)) << c.text << " read as " << FormatIso8601(*value, clock);
    }
}

TEST(TimeTextTest, Iso8601RefusesMalformedText) {
    const FakeWallClock clock = ClockAt(kPlusTwo);
    // The whole text must match: seconds are required, a point needs one to seven digits after it,
    // and a trailing space is an error. Dates that have the right shape but don't exist are
    // refused too, as is an offset of 15 hours.
    for (const char* text :
         {"", "2024-05-01", "2024-05-01T10:30", "2024-05-01 10:30:00", "2024-13-01T00:00:00",
          "2023-02-29T00:00:00", "2024-05-01T24:00:00", "2024-05-01T10:30:00.",
          "2024-05-01T10:30:00.12345678", "2024-05-01T10:30:00+2", "2024-05-01T10:30:00+15:00",
          "2024-05-01T10:30:00Zjunk", "2024-05-01T10:30:00 ", "24-05-01T10:30:00"}) {
        EXPECT_FALSE(ParseIso8601(text, clock)) << '"' << text << '"';
    }
}

TEST(TimeTextTest, DateKeyTicksAndGeneralForms) {
    const DateTime value = DateTime(2024, 3, 7, 23, 59, 58, DateTimeKind::Local).AddTicks(2'500'000);
    EXPECT_EQ(FormatDateKey(value), "20240307");
    // A date key holds neither time nor kind, so it reads back as midnight, Unspecified.
    EXPECT_TRUE(ParseDateKey("20240229")->Identical(DateTime(2024, 2, 29)));
    EXPECT_EQ(FormatTicks(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local)), "638396640000000000");
    EXPECT_EQ(FormatTicks(DateTime::MinValue()), "0");
    EXPECT_EQ(ParseTicks("638396640000000000"), DateTime(2024, 1, 1));
    EXPECT_EQ(ParseTicks("3155378975999999999"), DateTime::MaxValue());
    EXPECT_EQ(FormatGeneral(value), "2024-03-07 23:59:58.25");
    EXPECT_EQ(FormatGeneral(DateTime(2024, 3, 7, 8, 5, 0)), "2024-03-07 08:05:00");
    // The general form has no zone mark; the caller names the kind, and the fraction .25 must
    // survive for Identical to hold.
    const std::optional<DateTime> general = ParseGeneral(FormatGeneral(value), DateTimeKind::Local);
    ASSERT_TRUE(general);
    EXPECT_TRUE(general->Identical(value));
    EXPECT_EQ(ParseGeneral("2024-03-07 08:05:00", DateTimeKind::Utc)->Kind(), DateTimeKind::Utc);

    // A key is exactly eight digits, and they must name a real day: 20230229 has the right shape
    // and still fails.
    for (const char* text : {"", "2024051", "202405011", "2024-05-01", "20230229", "2024o501"}) {
        EXPECT_FALSE(ParseDateKey(text)) << text;
    }
    // Digits only, with no sign or space. The sixth text is one tick past the maximum, and the
    // last one would overflow 64 bits.
    for (const char* text : {"", "-1", "+5", "12a", " 5", "3155378976000000000", "99999999999999999999"}) {
        EXPECT_FALSE(ParseTicks(text)) << text;
    }
    for (const char* text :
         {"2024-03-07T08:05:00", "03/07/2024 08:05:00", "2024-03-07 08:05", "2024-03-07 08:05:00Z"}) {
        EXPECT_FALSE(ParseGeneral(text)) << text;
    }
}

// Days appear only when there are some, and a fraction always has seven digits, whereas the ISO
// form drops trailing zeros. The minus sign stands once, before the whole text.
TEST(TimeTextTest, ConstantTimeSpanForm) {
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan(), "00:00:00"},
        {TimeSpan(1, 30, 0), "01:30:00"},
        {TimeSpan::FromSeconds(5400), "01:30:00"},
        {TimeSpan::FromDays(1), "1.00:00:00"},
        {TimeSpan(10, 3, 0, 0), "10.03:00:00"},
        {TimeSpan(0, 23, 59, 59), "23:59:59"},
        {-TimeSpan(0, 0, 5), "-00:00:05"},
        {-TimeSpan(2, 1, 0, 0), "-2.01:00:00"},
        {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
        {TimeSpan(1), "00:00:00.0000001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatConstant(c.span), c.text);
    }
}

// Seconds are rounded on their own and never carried into the minutes. 2.5 gives 03, where
// rounding halves to even would give 02. Hours above 23 stay as they are in the D2 form, while
// FormatClock leaves out whole days. A value that rounds to zero loses its minus sign.
TEST(TimeTextTest, TwoDigitClockTextsRoundLikeTheRules) {
    const struct {
        std::string actual;
        const char* expected;
    } cases[] = {
        {FormatMinutesSeconds(1, 5.6), "01:06"},
        {FormatMinutesSeconds(0, 59.4), "00:59"},
        // the two-digit format rounds halves away from zero, so 59.5 remaining seconds show as 60
        {FormatMinutesSeconds(0, 59.5), "00:60"},
        {FormatMinutesSeconds(12, 0.49), "12:00"},
        {FormatMinutesSeconds(100, 7), "100:07"},
        {FormatMinutesSeconds(0, 2.5f), "00:03"},
        {FormatHoursMinutesSeconds(1, 2, 3.5), "01:02:04"},
        {FormatHoursMinutesSeconds(0, 0, 0.0), "00:00:00"},
        {FormatHoursMinutesSecondsD2(0, 5, 9), "00:05:09"},
        {FormatHoursMinutesSecondsD2(26, 0, 0), "26:00:00"},
        {FormatClock(TimeSpan(1, 2, 3, 4)), "02:03:04"},
        {FormatClock(TimeSpan(23, 59, 59)), "23:59:59"},
        {FormatTwoDigits(-3.0), "-03"},
        {FormatTwoDigits(-0.3), "00"},
        {FormatTwoDigits(7), "07"},
        {FormatTwoDigits(-7), "-07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

}  // namespace
}  // namespace Engine
