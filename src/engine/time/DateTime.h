#pragma once
// Calendar date-times and time spans as counts of 100-nanosecond ticks, the model the saved data uses: a
// date-time is ticks since 0001-01-01 00:00:00 plus a Kind (unspecified, UTC or local). Comparison and
// subtraction look at the ticks only, whatever the Kinds; the Kind matters when a value is written as text or
// converted through a WallClock. Arithmetic that would leave the representable range saturates at the minimum
// or maximum date-time.

#include <compare>
#include <cstdint>
#include <optional>

namespace Engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : _ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : _ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                 seconds * TicksPerSecond) {}

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Fractional values are converted to whole ticks, truncating toward zero.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr std::int64_t Ticks() const { return _ticks; }

    // Components of the span, each truncated toward zero and carrying the span's sign:
    // 1.02:03:04 has Days 1, Hours 2, Minutes 3, Seconds 4.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    // The whole span in the unit, as a fraction ("fractional days").
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    // Whole units truncated toward zero (negative when the span is): the "whole minutes" of the lives refill.
    constexpr std::int64_t WholeMinutes() const { return _ticks / TicksPerMinute; }
    constexpr std::int64_t WholeSeconds() const { return _ticks / TicksPerSecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) {
        _ticks += other._ticks;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan other) {
        _ticks -= other._ticks;
        return *this;
    }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    // Ticks of 1970-01-01 00:00:00, the start of the system clock's count.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // The minimum date-time, 0001-01-01T00:00:00, of unspecified kind.
    constexpr DateTime() = default;
    // Ticks outside the range saturate at the nearest end.
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(ticks < MinTicks ? MinTicks : (ticks > MaxTicks ? MaxTicks : ticks)), _kind(kind) {}
    // A calendar date and time of day. Parts that name no real date-time give the minimum date-time; use
    // TryCreate where the parts come from outside.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, std::int64_t fractionTicks = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    // Nothing when the ticks lie outside the representable range.
    static std::optional<DateTime> FromTicks(std::int64_t ticks,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    constexpr DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    // The ticks below one second (0 to 9,999,999).
    std::int64_t FractionTicks() const { return _ticks % TimeSpan::TicksPerSecond; }
    DayOfWeek GetDayOfWeek() const;
    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const {
        return AddTicks(span.Ticks() < -MaxTicks ? MaxTicks : -span.Ticks());
    }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    // Equality and order compare the instants' ticks only, not the Kinds.
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const {
        return _ticks <=> other._ticks;
    }
    // Same ticks and same Kind.
    constexpr bool Identical(const DateTime& other) const {
        return _ticks == other._ticks && _kind == other._kind;
    }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Engine
