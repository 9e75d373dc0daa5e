#pragma once
// The text forms of date-times and time spans that the saved data and the game's rules use. Every form is
// culture-independent; every parser is strict (exact digits, real dates) and returns nothing for text it
// cannot read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"

namespace Engine {

// ISO 8601 round-trip form of the profile record: yyyy-MM-ddTHH:mm:ss, then a point and up to seven fraction
// digits with trailing zeros dropped (no point for a zero fraction), then the offset (+hh:mm or -hh:mm) for a
// local value, "Z" for a UTC value and nothing for an unspecified one: "2024-05-01T10:30:00.5+02:00",
// "0001-01-01T00:00:00". The offset of a local value is the clock's offset at that local time.
std::string FormatIso8601(DateTime value, const WallClock& clock);
// Reads that form back: "Z" gives a UTC value, no zone an unspecified one, and an offset (+hh:mm, +hhmm or
// +hh) a local value converted to the clock's local time (saturating at the ends of the range).
std::optional<DateTime> ParseIso8601(std::string_view text, const WallClock& clock);

// "yyyyMMdd" of the value's calendar date, e.g. "20240501".
std::string FormatDateKey(DateTime value);
// Midnight of the date, of unspecified kind (callers treat it as local).
std::optional<DateTime> ParseDateKey(std::string_view text);

// The decimal tick count (100 ns since 0001-01-01 00:00), without any time-zone conversion.
std::string FormatTicks(DateTime value);
// Digits only; a count outside the range of date-times is refused. The result is of unspecified kind.
std::optional<DateTime> ParseTicks(std::string_view text);

// The general date-time text used for "LastStartDate" and "RavavudOzivizsNextRewardTime":
// "yyyy-MM-dd HH:mm:ss" with the fraction of a second appended as in the ISO form when it is not zero, and no
// zone marker, e.g. "2024-05-01 10:30:00" or "2024-05-01 10:30:00.25". It reads back to the exact ticks.
std::string FormatGeneral(DateTime value);
// The result has the kind given (the text carries none): local for "LastStartDate", UTC for the reward time.
std::optional<DateTime> ParseGeneral(std::string_view text, DateTimeKind kind = DateTimeKind::Unspecified);

// The constant time-span form [-][d.]hh:mm:ss[.fffffff]: "01:30:00", "1.00:00:00", "-00:00:05",
// "00:00:01.5000000" (a fraction, when present, has all seven digits).
std::string FormatConstant(TimeSpan span);

// "{0:00}" of a float: rounded to the nearest whole number, halves away from zero, at least two digits
// (59.5 gives "60", 7.2 gives "07", -3 gives "-03").
std::string FormatTwoDigits(double value);
// "{0:D2}" (or "{0:00}") of an integer: at least two digits, e.g. "05", "123", "-05".
std::string FormatTwoDigits(std::int64_t value);
inline std::string FormatTwoDigits(int value) {
    return FormatTwoDigits(static_cast<std::int64_t>(value));
}

// "{0:00}:{1:00}" of whole minutes and the remaining seconds as a float: (1, 5.6) gives "01:06".
std::string FormatMinutesSeconds(std::int64_t minutes, double seconds);
// "{0:00}:{1:00}:{2:00}" of whole hours, whole minutes and the remaining seconds as a float.
std::string FormatHoursMinutesSeconds(std::int64_t hours, std::int64_t minutes, double seconds);
// "{0:D2}:{1:D2}:{2:D2}" of three whole numbers.
std::string FormatHoursMinutesSecondsD2(std::int64_t hours, std::int64_t minutes, std::int64_t seconds);
// "{0:D2}:{1:D2}:{2:D2}" of the span's Hours, Minutes and Seconds components (the day part is not shown).
std::string FormatClock(TimeSpan span);

}  // namespace Engine
