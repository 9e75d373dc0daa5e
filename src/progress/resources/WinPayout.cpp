/*
 * Adds up a win's berries in 64 bits, doubles the sum when asked and clamps it back into an int.
 */
#include "progress/resources/WinPayout.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Zuzuvidi {

int WinBerries(int money, int reward, int assistBonus, bool mastersDouble) {
    std::int64_t berries = static_cast<std::int64_t>(money) + reward + assistBonus;
    if (mastersDouble) {
        berries *= 2;
    }
    // A sum of 1500000000 doubled is 3000000000, which is returned as 2147483647.
    return static_cast<int>(
        std::clamp<std::int64_t>(berries, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace Zuzuvidi
