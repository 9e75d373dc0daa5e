/*
 * Both ways in, the command-line options and the plain parse functions, end in one template that
 * parses the text, checks its range and words the error. The options use it only as a check and
 * discard the number, since the library converts the accepted text into the target itself.
 */
#include "app/NumberOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <sstream>
#include <type_traits>

namespace Zuzuvidi::App {
namespace {

// Shortest text of a bound for messages: 36000, 0.5, 18446744073709551615.
template <typename T>
std::string BoundText(T value) {
    // A stream writes 0.5 as 0.5, where std::to_string would give 0.500000.
    std::ostringstream text;
    text << value;
    return text.str();
}

// Decimal text only (no sign on an unsigned type, no hexadecimal, nothing after the number), finite and in
// range.
template <typename T>
bool ParseWithin(const std::string& text, T minimum, T maximum, T& out, std::string& error) {
    const std::string range = std::string(std::is_integral_v<T> ? "a whole number" : "a number") + " from " +
                              BoundText(minimum) + " to " + BoundText(maximum);
    T value{};
    const char* end = text.data() + text.size();
    // Reads the same in every locale and skips no leading spaces. It stops at the first character
    // that doesn't fit: "12x" stops at the x and "0x10" after the 0, so neither reaches the end.
    const auto [stop, code] = std::from_chars(text.data(), end, value);
    // "nan" and "inf" parse without an error as a double, so only the finite test refuses them.
    if (text.empty() || code == std::errc::invalid_argument || stop != end ||
        (code == std::errc() && !std::isfinite(static_cast<double>(value)))) {
        error = "must be " + range + ", got \"" + text + "\"";
        return false;
    }
    // The error code must be tested too, because an overflow leaves the value at 0: with a range
    // of 0 to 10, 99999999999999999999 would otherwise pass as 0.
    if (code == std::errc::result_out_of_range || value < minimum || value > maximum) {
        error = "must be " + range + ", got " + text + " (out of range)";
        return false;
    }
    // Written only on success, so a refused text leaves the caller's number as it was.
    out = value;
    return true;
}

// A validator that only checks the text; the option stores the value through the library once it passed.
template <typename Parse>
CLI::Validator Checked(Parse parse) {
    // The library takes an empty string as accepted and any other as the error message.
    return CLI::Validator(
        [parse](std::string& text) {
            std::string error;
            return parse(text, error) ? std::string() : error;
        },
        "");
}

}  // namespace

bool ParseWholeNumber(const std::string& text, std::int64_t minimum, std::int64_t maximum, std::int64_t& out,
                      std::string& error) {
    return ParseWithin(text, minimum, maximum, out, error);
}

bool ParseUnsignedNumber(const std::string& text, std::uint64_t minimum, std::uint64_t maximum,
                         std::uint64_t& out, std::string& error) {
    return ParseWithin(text, minimum, maximum, out, error);
}

bool ParseDecimalNumber(const std::string& text, double minimum, double maximum, double& out,
                        std::string& error) {
    return ParseWithin(text, minimum, maximum, out, error);
}

CLI::Option* AddWholeNumberOption(CLI::App& command, const std::string& name, int& target, int minimum,
                                  int maximum, const std::string& description) {
    // The bounds are captured by value because the check runs later, when the arguments are
    // parsed. Parsing in 64 bits lets 3000000000 be read whole and then refused by the int bounds.
    return command.add_option(name, target, description)
        ->check(Checked([minimum, maximum](const std::string& text, std::string& error) {
            std::int64_t value = 0;
            return ParseWholeNumber(text, minimum, maximum, value, error);
        }));
}

CLI::Option* AddWholeNumberOption(CLI::App& command, const std::string& name, std::uint64_t& target,
                                  std::uint64_t minimum, std::uint64_t maximum,
                                  const std::string& description) {
    return command.add_option(name, target, description)
        ->check(Checked([minimum, maximum](const std::string& text, std::string& error) {
            std::uint64_t value = 0;
            return ParseUnsignedNumber(text, minimum, maximum, value, error);
        }));
}

CLI::Option* AddNumberOption(CLI::App& command, const std::string& name, double& target, double minimum,
                             double maximum, const std::string& description) {
    return command.add_option(name, target, description)
        ->check(Checked([minimum, maximum](const std::string& text, std::string& error) {
            double value = 0.0;
            return ParseDecimalNumber(text, minimum, maximum, value, error);
        }));
}

}  // namespace Zuzuvidi::App
