/*
 * Converts between calendar dates and a count of ticks since 0001-01-01, and does arithmetic on
 * that count. TryCreate checks the calendar parts, turns the date into a day number and adds the
 * time of day as ticks. Year, Month and Day go the other way, recomputing the date from the stored
 * ticks at each call. The factories for spans and the Add methods turn a floating-point amount
 * into ticks through shared helpers that handle NaN and huge values before converting to an
 * integer.
 */
#include "engine/time/DateTime.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Days since 0001-01-01 of a proleptic Gregorian date (the civil-days algorithm shifted to start in March).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // January and February count as months of the previous year, so a leap day falls at the very
    // end of the shifted year and moves no later month.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (month + 9) % 12;
    // The fraction gives the days before a month counted from March: mp 1 (April) gives 155 / 5 =
    // 31, mp 2 (May) gives 308 / 5 = 61.
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t daysFrom1970 = era * 146097 + doe - 719468;
    return daysFrom1970 + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

struct Civil {
    int year;
    int month;
    int day;
};

// Inverse of DaysFromCivil. Day 0 gives z = 306, yoe = 0, doy = 306 and mp = 10, hence day 1,
// month 1, year 1.
Civil CivilFromDays(std::int64_t daysSinceYear1) {
    const std::int64_t z = daysSinceYear1 - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on the final day of a
    // 400-year era: doe 146096 would otherwise give 146000 / 365 = 400, one past the last year,
    // 399.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// The division drops the time of day; it rounds down only for ticks that are not negative.
Civil CivilOf(std::int64_t ticks) {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay);
}

// Whole units, then the fraction, each truncated toward zero, so large values keep their precision.
std::int64_t TicksOf(double value, std::int64_t ticksPerUnit) {
    // Converting NaN or an out-of-range double to an integer is undefined in C++, so this test and
    // the two limits come before the casts.
    if (std::isnan(value)) {
        return 0;
    }
    const double limit = static_cast<double>(DateTime::MaxTicks) / static_cast<double>(ticksPerUnit);
    if (value >= limit) {
        return DateTime::MaxTicks;
    }
    if (value <= -limit) {
        return -DateTime::MaxTicks;
    }
    const double integral = std::trunc(value);
    const double fraction = value - integral;
    return static_cast<std::int64_t>(integral) * ticksPerUnit +
           static_cast<std::int64_t>(fraction * static_cast<double>(ticksPerUnit));
}

TimeSpan SpanOf(double value, std::int64_t ticksPerUnit) {
    if (std::isnan(value)) {
        return TimeSpan();
    }
    // This product only tests the range; the result comes from TicksOf, which splits off the
    // fraction to lose less precision.
    const double ticks = value * static_cast<double>(ticksPerUnit);
    if (ticks >= 9.2e18) {
        return TimeSpan(std::numeric_limits<std::int64_t>::max());
    }
    if (ticks <= -9.2e18) {
        return TimeSpan(std::numeric_limits<std::int64_t>::min());
    }
    return TimeSpan(TicksOf(value, ticksPerUnit));
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return SpanOf(days, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return SpanOf(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return SpanOf(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return SpanOf(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return SpanOf(milliseconds, TicksPerMillisecond);
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps the table index in bounds; a month outside 1 to 12 has 0 days.
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            std::int64_t fractionTicks, DateTimeKind kind) {
    // The month is tested before DaysInMonth is called, and a second of 60 is refused, so leap
    // seconds cannot be represented.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        fractionTicks < 0 || fractionTicks >= TimeSpan::TicksPerSecond) {
        return std::nullopt;
    }
    const std::int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
                               hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                               second * TimeSpan::TicksPerSecond + fractionTicks;
    return DateTime(ticks, kind);
}

// Invalid parts raise no error here: the result is tick 0, midnight on 0001-01-01, with the given
// kind. Callers that must detect bad input need TryCreate.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TryCreate(year, month, day, hour, minute, second, 0, kind).value_or(DateTime(0, kind))) {}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < MinTicks || ticks > MaxTicks) {
        return std::nullopt;
    }
    return DateTime(ticks, kind);
}

int DateTime::Year() const {
    return CivilOf(_ticks).year;
}
int DateTime::Month() const {
    return CivilOf(_ticks).month;
}
int DateTime::Day() const {
    return CivilOf(_ticks).day;
}

// Day number 0 yields 1 and day number 6 yields 0, so the cast relies on DayOfWeek numbering
// Sunday as 0 and Monday as 1.
DayOfWeek DateTime::GetDayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Both operands lie within +-MaxTicks, so the sum cannot overflow before it is saturated.
    if (ticks > MaxTicks) {
        return DateTime(MaxTicks, _kind);
    }
    if (ticks < -MaxTicks) {
        return DateTime(MinTicks, _kind);
    }
    return DateTime(_ticks + ticks, _kind);
}

// A NaN amount becomes zero ticks, which leaves the date unchanged.
DateTime DateTime::AddDays(double days) const {
    return AddTicks(TicksOf(days, TimeSpan::TicksPerDay));
}
DateTime DateTime::AddHours(double hours) const {
    return AddTicks(TicksOf(hours, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddTicks(TicksOf(minutes, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(TicksOf(seconds, TimeSpan::TicksPerSecond));
}

}  // namespace Engine
