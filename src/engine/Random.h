#pragma once
// The run's one seeded random source. Its own generator and mappings (not the standard distributions, whose
// results differ between library versions) so a seed reproduces a run on every machine.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace Engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { SetSeed(seed); }

    void SetSeed(std::uint64_t seed);
    std::uint64_t Seed() const { return _seed; }

    std::uint64_t NextBits();
    // Uniform in [0, 1].
    float Value();
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform point inside the unit circle.
    Vector2 InsideUnitCircle();

    // Orders the elements by a fresh random key each (a stable sort on the keys), the way the game shuffles.
    template <typename T>
    void ShuffleByRandomKeys(std::vector<T>& items) {
        std::vector<std::pair<float, std::size_t>> keys;
        keys.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            keys.emplace_back(Value(), i);
        }
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> shuffled;
        shuffled.reserve(items.size());
        for (const auto& key : keys) {
            shuffled.push_back(std::move(items[key.second]));
        }
        items = std::move(shuffled);
    }

private:
    std::uint64_t _seed = 1;
    std::uint64_t _state[4] = {};
};

}  // namespace Engine
