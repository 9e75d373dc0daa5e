/*
 * Turns date-times and time spans into fixed text forms and reads date-times back. On the way out,
 * Digits supplies zero-padded numbers and DateAndTime the shared date and time body, to which the
 * ISO form adds a zone. On the way in, the parsers, save the one for tick counts, walk a Cursor
 * over the text from front to back, and a mismatch ends in an empty optional. Local offsets come
 * from the WallClock passed in; nothing is kept between calls.
 */
#include "engine/time/TimeText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Engine {
namespace {

// Pads to at least `width` characters and never cuts a longer number. The width counts a minus
// sign, so -5 at width 2 would stay "-5"; callers here pass magnitudes and add the sign
// themselves.
std::string Digits(std::int64_t value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, static_cast<long long>(value));
    return buffer;
}

// ".fffffff" with trailing zeros dropped, or nothing for a zero fraction.
std::string TrimmedFraction(std::int64_t fractionTicks) {
    if (fractionTicks == 0) {
        return {};
    }
    std::string digits = Digits(fractionTicks, 7);
    // Ends before the text is empty, because a nonzero fraction has a nonzero digit: 5,000,000
    // ticks go from "5000000" to "5".
    while (digits.back() == '0') {
        digits.pop_back();
    }
    digits.insert(digits.begin(), '.');
    return digits;
}

std::string DateAndTime(DateTime value, char separator) {
    return Digits(value.Year(), 4) + "-" + Digits(value.Month(), 2) + "-" + Digits(value.Day(), 2) +
           separator + Digits(value.Hour(), 2) + ":" + Digits(value.Minute(), 2) + ":" +
           Digits(value.Second(), 2) + TrimmedFraction(value.FractionTicks());
}

// Reads fixed-width fields from the front of a text.
class Cursor {
public:
    // Holds a view, not a copy, so the text must outlive the cursor.
    explicit Cursor(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _pos == _text.size(); }
    // The '\0' at the end lets callers test the next character without a bounds check of their
    // own.
    char Peek() const { return AtEnd() ? '\0' : _text[_pos]; }
    // A mismatch leaves the position alone, which is how optional parts such as the fraction are
    // probed.
    bool Skip(char expected) {
        if (Peek() != expected) {
            return false;
        }
        ++_pos;
        return true;
    }
    // Exactly `count` decimal digits.
    bool Number(int count, int& out) {
        // The position never passes the size, so this unsigned subtraction cannot wrap.
        if (_text.size() - _pos < static_cast<std::size_t>(count)) {
            return false;
        }
        int value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = _text[_pos + i];
            if (c < '0' || c > '9') {
                return false;
            }
            value = value * 10 + (c - '0');
        }
        // The position and `out` change only once all the digits have been read.
        _pos += count;
        out = value;
        return true;
    }
    // One to seven digits of a fraction of a second, as ticks.
    bool Fraction(std::int64_t& ticks) {
        int count = 0;
        std::int64_t value = 0;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
            if (++count > 7) {
                return false;
            }
            value = value * 10 + (Peek() - '0');
            ++_pos;
        }
        if (count == 0) {
            return false;
        }
        // Scales the digits read to seven places: "25" is 25, then five multiplications give
        // 2,500,000 ticks, a quarter of a second.
        for (int i = count; i < 7; ++i) {
            value *= 10;
        }
        ticks = value;
        return true;
    }

private:
    std::string_view _text;
    std::size_t _pos = 0;
};

// yyyy-MM-dd<separator>HH:mm:ss[.f{1,7}]
std::optional<DateTime> ReadDateAndTime(Cursor& cursor, char separator, DateTimeKind kind) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    if (!cursor.Number(4, year) || !cursor.Skip('-') || !cursor.Number(2, month) || !cursor.Skip('-') ||
        !cursor.Number(2, day) || !cursor.Skip(separator) || !cursor.Number(2, hour) || !cursor.Skip(':') ||
        !cursor.Number(2, minute) || !cursor.Skip(':') || !cursor.Number(2, second)) {
        return std::nullopt;
    }
    // Without a point the fraction stays zero; a point with no digit after it fails the whole
    // read.
    if (cursor.Skip('.') && !cursor.Fraction(fraction)) {
        return std::nullopt;
    }
    // The cursor has checked only digits and widths, so whether the date exists is left to
    // TryCreate. Text after the seconds or fraction is left for the caller to judge.
    return DateTime::TryCreate(year, month, day, hour, minute, second, fraction, kind);
}

std::string OffsetText(TimeSpan offset) {
    const std::int64_t minutes = offset.WholeMinutes();
    // The sign is written apart from the magnitude so that it appears once: -90 minutes gives
    // "-01:30".
    const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
    return std::string(minutes < 0 ? "-" : "+") + Digits(magnitude / 60, 2) + ":" + Digits(magnitude % 60, 2);
}

}  // namespace

std::string FormatIso8601(DateTime value, const WallClock& clock) {
    std::string text = DateAndTime(value, 'T');
    switch (value.Kind()) {
        case DateTimeKind::Utc:
            text += "Z";
            break;
        case DateTimeKind::Local:
            text += OffsetText(clock.UtcOffsetForLocal(value));
            break;
        case DateTimeKind::Unspecified:
            break;
    }
    return text;
}

std::optional<DateTime> ParseIso8601(std::string_view text, const WallClock& clock) {
    Cursor cursor(text);
    std::optional<DateTime> value = ReadDateAndTime(cursor, 'T', DateTimeKind::Unspecified);
    if (!value) {
        return std::nullopt;
    }
    if (cursor.AtEnd()) {
        return value;
    }
    if (cursor.Skip('Z')) {
        return cursor.AtEnd() ? std::optional(value->SpecifyKind(DateTimeKind::Utc)) : std::nullopt;
    }
    const char sign = cursor.Peek();
    if (sign != '+' && sign != '-') {
        return std::nullopt;
    }
    cursor.Skip(sign);
    int hours = 0;
    int minutes = 0;
    if (!cursor.Number(2, hours)) {
        return std::nullopt;
    }
    // The minutes may be left out, but once anything follows the hours it must be two digits,
    // after an optional colon, and then the end.
    if (!cursor.AtEnd()) {
        cursor.Skip(':');
        if (!cursor.Number(2, minutes) || !cursor.AtEnd()) {
            return std::nullopt;
        }
    }
    if (hours > 14 || minutes > 59) {
        return std::nullopt;
    }
    std::int64_t offsetTicks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
    if (sign == '-') {
        offsetTicks = -offsetTicks;
    }
    // The instant the text names, then the clock's local reading of it; only the result is saturated, so the
    // minimum date-time written east of here still reads as the minimum.
    const std::int64_t utcTicks = value->Ticks() - offsetTicks;
    // On a clock at UTC+2, "10:30:00+05:00" names 05:30 UTC and reads as 07:30 local. The sum
    // below starts from the raw count, not the clamped DateTime: the minimum at +02:00 is two
    // hours below zero, and adding two hours brings it back to zero.
    const TimeSpan localOffset = clock.UtcOffsetAt(DateTime(utcTicks, DateTimeKind::Utc));
    return DateTime(utcTicks + localOffset.Ticks(), DateTimeKind::Local);
}

// Fixed widths let ParseDateKey split the text without separators; the time of day is dropped.
std::string FormatDateKey(DateTime value) {
    return Digits(value.Year(), 4) + Digits(value.Month(), 2) + Digits(value.Day(), 2);
}

std::optional<DateTime> ParseDateKey(std::string_view text) {
    Cursor cursor(text);
    int year = 0, month = 0, day = 0;
    if (!cursor.Number(4, year) || !cursor.Number(2, month) || !cursor.Number(2, day) || !cursor.AtEnd()) {
        return std::nullopt;
    }
    return DateTime::TryCreate(year, month, day);
}

std::string FormatTicks(DateTime value) {
    return std::to_string(value.Ticks());
}

std::optional<DateTime> ParseTicks(std::string_view text) {
    if (text.empty() || text.size() > 19) {
        return std::nullopt;
    }
    // from_chars would accept a leading minus sign, so the characters are checked first.
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // Nineteen digits can still exceed the 64-bit maximum, which from_chars reports as an error.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return DateTime::FromTicks(ticks);
}

std::string FormatGeneral(DateTime value) {
    return DateAndTime(value, ' ');
}

std::optional<DateTime> ParseGeneral(std::string_view text, DateTimeKind kind) {
    Cursor cursor(text);
    std::optional<DateTime> value = ReadDateAndTime(cursor, ' ', kind);
    // No zone may follow in this form, so leftover text is refused.
    if (!value || !cursor.AtEnd()) {
        return std::nullopt;
    }
    return value;
}

std::string FormatConstant(TimeSpan span) {
    std::int64_t ticks = span.Ticks();
    std::string text;
    // The magnitude of the most negative span does not fit, so split it before changing the sign.
    std::uint64_t magnitude = ticks < 0 ? static_cast<std::uint64_t>(-(ticks + 1)) + 1 : ticks;
    if (ticks < 0) {
        text += "-";
    }
    const auto perDay = static_cast<std::uint64_t>(TimeSpan::TicksPerDay);
    const std::uint64_t days = magnitude / perDay;
    // Taking the days out first keeps the hours below 24: 25 hours gives "1.01:00:00".
    magnitude %= perDay;
    if (days > 0) {
        text += std::to_string(days) + ".";
    }
    const std::uint64_t hours = magnitude / TimeSpan::TicksPerHour;
    const std::uint64_t minutes = magnitude / TimeSpan::TicksPerMinute % 60;
    const std::uint64_t seconds = magnitude / TimeSpan::TicksPerSecond % 60;
    const std::uint64_t fraction = magnitude % TimeSpan::TicksPerSecond;
    text += Digits(static_cast<std::int64_t>(hours), 2) + ":" +
            Digits(static_cast<std::int64_t>(minutes), 2) + ":" +
            Digits(static_cast<std::int64_t>(seconds), 2);
    if (fraction != 0) {
        text += '.';
        text += Digits(static_cast<std::int64_t>(fraction), 7);
    }
    return text;
}

std::string FormatTwoDigits(double value) {
    // Comes first because NaN fails both comparisons below and would reach the integer cast.
    if (std::isnan(value)) {
        return "NaN";
    }
    const double rounded = std::round(value);  // halves away from zero
    // The limits sit just inside the 64-bit range, about 9.22e18, so the cast below is always
    // defined.
    if (rounded >= 9.2e18 || rounded <= -9.2e18) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // A value that rounds to zero shows no sign.
    return FormatTwoDigits(static_cast<std::int64_t>(rounded));
}

std::string FormatTwoDigits(std::int64_t value) {
    if (value < 0) {
        // The lowest value has no positive counterpart, so it cannot be negated like the others.
        if (value == std::numeric_limits<std::int64_t>::min()) {
            return std::to_string(value);
        }
        std::string text = Digits(-value, 2);
        text.insert(text.begin(), '-');
        return text;
    }
    return Digits(value, 2);
}

// Each part is formatted on its own and nothing carries over: (1, 59.5) gives "01:60".
std::string FormatMinutesSeconds(std::int64_t minutes, double seconds) {
    return FormatTwoDigits(minutes) + ":" + FormatTwoDigits(seconds);
}

std::string FormatHoursMinutesSeconds(std::int64_t hours, std::int64_t minutes, double seconds) {
    return FormatTwoDigits(hours) + ":" + FormatTwoDigits(minutes) + ":" + FormatTwoDigits(seconds);
}

std::string FormatHoursMinutesSecondsD2(std::int64_t hours, std::int64_t minutes, std::int64_t seconds) {
    return FormatTwoDigits(hours) + ":" + FormatTwoDigits(minutes) + ":" + FormatTwoDigits(seconds);
}

// Hours() wraps at 24, so a span of 26 hours gives "02:00:00".
std::string FormatClock(TimeSpan span) {
    return FormatHoursMinutesSecondsD2(span.Hours(), span.Minutes(), span.Seconds());
}

}  // namespace Engine
