#pragma once
// Numeric command-line options that refuse what they cannot hold: a sign on an unsigned number, a value past
// the type's range, text after the digits, NaN or infinity. The library's own conversion wraps "-1" into an
// unsigned option and caps an overflowing one, so every numeric option goes through these instead.

#include <cstdint>
#include <string>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace Zuzuvidi::App {

// A decimal whole number from `minimum` to `maximum`; the message names the option, the range and the text.
CLI::Option* AddWholeNumberOption(CLI::App& command, const std::string& name, int& target, int minimum,
                                  int maximum, const std::string& description);
CLI::Option* AddWholeNumberOption(CLI::App& command, const std::string& name, std::uint64_t& target,
                                  std::uint64_t minimum, std::uint64_t maximum,
                                  const std::string& description);
// A finite decimal number from `minimum` to `maximum`.
CLI::Option* AddNumberOption(CLI::App& command, const std::string& name, double& target, double minimum,
                             double maximum, const std::string& description);

// The same rules for option text read elsewhere: the number, or nothing with the reason in `error`.
bool ParseWholeNumber(const std::string& text, std::int64_t minimum, std::int64_t maximum, std::int64_t& out,
                      std::string& error);
bool ParseUnsignedNumber(const std::string& text, std::uint64_t minimum, std::uint64_t maximum,
                         std::uint64_t& out, std::string& error);
bool ParseDecimalNumber(const std::string& text, double minimum, double maximum, double& out,
                        std::string& error);

}  // namespace Zuzuvidi::App
