#pragma once
// What every fuzz target shares: the input as text, and a wall clock that never moves (so a run is
// reproducible from its input alone).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/time/WallClock.h"

namespace Zuzuvidi::Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline const Engine::WallClock& Clock() {
    static const Engine::FakeWallClock clock;
    return clock;
}

// Stops the run with a report when a property every input must keep does not hold.
[[noreturn]] void Broken(const char* what);

}  // namespace Zuzuvidi::Fuzz
