/*
 * Converts floating-point numbers to and from text through the C library's snprintf and strtod.
 * Writing looks for the smallest digit count that survives a round trip, lays those digits out in
 * both notations and copies the shorter one. Reading first collects the characters a number may
 * use, then lets strtod decide how many of them form one. Both directions report through the
 * standard result structs, and a failed read leaves the caller's value unchanged.
 */
#include "engine/CharConv.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace Engine {

namespace {

// Writes all of text or nothing, and adds no terminating null, so the returned pointer is the only
// mark of where the text ends.
std::to_chars_result Copy(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size()) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

}  // namespace

std::to_chars_result FloatingToChars(char* first, char* last, double value, int maxDigits) {
    if (std::isnan(value)) {
        return Copy(first, last, std::signbit(value) ? "-nan" : "nan");
    }
    if (std::isinf(value)) {
        return Copy(first, last, value < 0 ? "-inf" : "inf");
    }
    // The fewest significant digits that read back as the same number (as a float, for a float).
    char scientific[64];
    // %e prints one digit before the point, hence digits - 1 as its precision.
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
        const double back = std::strtod(scientific, nullptr);
        // A maxDigits of 9 or less marks a float. Its round trip is judged after narrowing: 0.1f
        // widened to double differs from the double 0.1, yet one digit is enough for it.
        if (maxDigits <= 9 ? static_cast<float>(back) == static_cast<float>(value) : back == value) {
            break;
        }
    }
    // scientific is [-]d[.ddd]e(+|-)XX: split into its digits and its exponent.
    std::string text = scientific;
    const bool negative = text.front() == '-';
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits;
    for (const char c : mantissa) {
        if (c != '.') {
            digits += c;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    // Scientific: d[.ddd]e±XX, at least two exponent digits.
    std::string science = digits.substr(0, 1);
    if (digits.size() > 1) {
        science += "." + digits.substr(1);
    }
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    science += exponentText;
    // Fixed: the digits with the point moved by the exponent.
    std::string fixed;
    // 0.00015 has digits "15" and exponent -4, so pointAt is -3 and three zeros go in after "0.".
    // 1500 has the same digits and exponent 3, so pointAt is 4 and two zeros are appended.
    const int pointAt = exponent + 1;  // digits before the point
    if (pointAt <= 0) {
        fixed = "0." + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    } else if (static_cast<std::size_t>(pointAt) >= digits.size()) {
        fixed = digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    } else {
        fixed = digits.substr(0, static_cast<std::size_t>(pointAt)) + "." +
                digits.substr(static_cast<std::size_t>(pointAt));
    }
    // A tie goes to fixed: 0.00015 and 1.5e-04 both take seven characters. 100000 comes out as
    // 1e+05, one character shorter.
    const std::string& shorter = fixed.size() <= science.size() ? fixed : science;
    return Copy(first, last, (negative ? "-" : "") + shorter);
}

std::from_chars_result FloatingFromChars(const char* first, const char* last, double& value) {
    // What from_chars reads: an optional '-', then digits, a point, an exponent, or inf/nan; no leading
    // space, '+' or hexadecimal prefix, which strtod would take.
    const char* end = first;
    if (end != last && *end == '-') {
        ++end;
    }
    if (end == last || !(std::isdigit(static_cast<unsigned char>(*end)) || *end == '.' || *end == 'i' ||
                         *end == 'I' || *end == 'n' || *end == 'N')) {
        return {first, std::errc::invalid_argument};
    }
    // strchr also finds the terminating null of its list, so a null character in the input has to
    // be ruled out separately.
    while (end != last && std::strchr("0123456789.eE+-infatyINFATY", *end) != nullptr && *end != '\0') {
        ++end;
    }
    // The input range need not end in a null, so strtod gets a terminated copy and cannot read
    // beyond last.
    const std::string text(first, end);
    char* read = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // be mistaken for a new one.
    errno = 0;
    const double number = std::strtod(text.c_str(), &read);
    if (read == text.c_str()) {
        return {first, std::errc::invalid_argument};
    }
    // strtod may use less than was collected: "1.5-2" is collected whole, but only three
    // characters are read, so stop points at the second '-'.
    const char* stop = first + (read - text.c_str());
    if (errno == ERANGE) {
        return {stop, std::errc::result_out_of_range};
    }
    value = number;
    return {stop, std::errc()};
}

std::from_chars_result FloatingFromChars(const char* first, const char* last, float& value) {
    double read = 0.0;
    const std::from_chars_result result = FloatingFromChars(first, last, read);
    if (result.ec != std::errc()) {
        return result;
    }
    // 1e39 fits a double but not a float, so it is reported as out of range. Infinity and nan that
    // were spelled out in the text pass through.
    if (std::isfinite(read) && std::fabs(read) > std::numeric_limits<float>::max()) {
        return {result.ptr, std::errc::result_out_of_range};
    }
    value = static_cast<float>(read);
    return result;
}

}  // namespace Engine
