#pragma once
// Which level configuration a level number plays. Level number n (from 0) plays entry n of the regular levels
// while there is one; past them it plays entry (n mod count) of the infinite pool. The remainder is taken of
// the level number itself, not of its distance past the regular levels. A level from the pool is a bonus
// level for the map's briefing. Shared by the level scene and the map, which hold the lists in the same
// restaurant record.

#include <cstddef>

namespace Zuzuvidi {

template <typename TLevel>
struct LevelChoice {
    const TLevel* Level =
        nullptr;              // nothing when the number cannot be played (negative, or no pool to replay)
    bool IsInfinite = false;  // taken from the infinite pool: a bonus level
    int Index = -1;           // index in the list it was taken from

    explicit operator bool() const { return Level != nullptr; }
};

// True when level number levelNum is past the regular levels and so comes from the infinite pool.
inline bool IsBonusLevel(std::size_t regularCount, int levelNum) {
    return levelNum >= 0 && static_cast<std::size_t>(levelNum) >= regularCount;
}

// Works on any pair of indexable lists with size() (std::vector, std::span, std::array).
template <typename TLevels>
auto SelectLevel(const TLevels& levels, const TLevels& infiniteLevels, int levelNum)
    -> LevelChoice<typename TLevels::value_type> {
    LevelChoice<typename TLevels::value_type> choice;
    if (levelNum < 0) {
        return choice;
    }
    const auto number = static_cast<std::size_t>(levelNum);
    if (number < levels.size()) {
        choice.Level = &levels[number];
        choice.Index = levelNum;
        return choice;
    }
    choice.IsInfinite = true;
    if (infiniteLevels.size() == 0) {
        return choice;
    }
    const std::size_t index = number % infiniteLevels.size();
    choice.Level = &infiniteLevels[index];
    choice.Index = static_cast<int>(index);
    return choice;
}

// The choice points into the lists, so temporaries would leave it dangling.
template <typename TLevels>
void SelectLevel(const TLevels&& levels, const TLevels& infiniteLevels, int levelNum) = delete;
template <typename TLevels>
void SelectLevel(const TLevels& levels, const TLevels&& infiniteLevels, int levelNum) = delete;
template <typename TLevels>
void SelectLevel(const TLevels&& levels, const TLevels&& infiniteLevels, int levelNum) = delete;

}  // namespace Zuzuvidi
