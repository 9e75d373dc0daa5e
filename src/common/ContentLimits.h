#pragma once
// The largest values content may hold. Every count, size, amount and time read from a content file is checked
// against these when it loads (for the game and for validate-content alike), so no allocation, loop or sum
// follows an unchecked number from a file. docs/limits.md lists them for content authors.

#include <cstddef>

namespace Zuzuvidi::ContentLimits {

// Entries of any one list (levels, dishes of a level, stations, slots, grades, ...).
constexpr std::size_t MaxListEntries = 1000;
// Bytes of any one text (names, sprite names).
constexpr std::size_t MaxTextLength = 256;
// Any whole number, in either direction (amounts, prices, rewards, targets, currency limits). Twice this
// still fits a 32-bit counter, so a doubled reward cannot overflow.
constexpr int MaxWholeNumber = 100'000'000;
// Any number with a fraction, in either direction (positions, sizes, factors).
constexpr double MaxNumber = 1'000'000.0;
// Clients of a level, and of each special type, and clients added on a continue.
constexpr int MaxClientsPerLevel = 1000;
// Any time in seconds (level clock, bonus time, pauses, patience, cook and burn times, combo and flight
// times, upgrade speeds).
constexpr double MaxSeconds = 3600.0;
// A kitchen upgrade's delivery time: thirty days.
constexpr int MaxDeliverySeconds = 30 * 24 * 3600;

}  // namespace Zuzuvidi::ContentLimits
