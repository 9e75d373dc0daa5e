#pragma once
// The bounds of the commands' numeric arguments, shared so every command (and the script language) refuses
// the same values with the same range in its message.

#include <cstddef>
#include <cstdint>
#include <limits>

namespace Zuzuvidi::App {

// Level numbers as the player sees them, from 1.
constexpr int MaxLevelNumber = 99999;
// Times a level is replayed by `sim --runs`.
constexpr int MaxRuns = 100000;
// Threads `sim --jobs` may start.
constexpr int MaxSimJobs = 64;
// Game seconds one step of automatic play may take: `sim --time-limit`, and a script's `advance`, `bot`,
// `wait ... within` and `frames` (as frames of the fixed step). Ten hours of game time runs in seconds.
constexpr double MaxPlaySeconds = 36000.0;
// Hours of a player's time `sim --hours` may span: a year.
constexpr double MaxPlayerHours = 24.0 * 365.0;
// Game seconds `screenshot --at` plays before drawing.
constexpr double MaxScreenshotSeconds = 3600.0;
// A script file: hand-written scenarios are a few kilobytes.
constexpr std::size_t MaxScriptBytes = 1024 * 1024;
constexpr std::uint64_t MaxSeed = std::numeric_limits<std::uint64_t>::max();

}  // namespace Zuzuvidi::App
