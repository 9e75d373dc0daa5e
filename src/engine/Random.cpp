/*
 * Expands one seed into four state words and maps the generator's 64-bit output to floats,
 * integers and points. Each NextBits call advances the shared state, so a seed repeats its results
 * only when the draws come in the same order.
 */
#include "engine/Random.h"

#include <cmath>

namespace Engine {
namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    // The caller's x moves on with each call, so SetSeed gets four different words and never the
    // all-zero state, which the generator could not leave.
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::SetSeed(std::uint64_t seed) {
    _seed = seed;
    std::uint64_t x = seed;
    for (auto& word : _state) {
        word = SplitMix(x);
    }
}

// xoshiro256**
std::uint64_t Random::NextBits() {
    const std::uint64_t result = Rotl(_state[1] * 5, 7) * 9;
    const std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 45);
    return result;
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 gives both ends, like an inclusive [0, 1] float.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened first, since the span of the full int range does not fit an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t bits = NextBits();
    // For a span of 10, limit is UINT64_MAX - 5, a multiple of 10; bits from there up are redrawn.
    while (bits >= limit) {
        bits = NextBits();
    }
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(bits % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Value() * 2.0f * Mathf::Pi;
    // The root spreads points evenly by area: a quarter of them fall within radius 0.5, which
    // holds a quarter of the disc.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace Engine
