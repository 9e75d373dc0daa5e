#pragma once
// The lives constants: one life comes back every MinutesForLife minutes, up to MaxLives.

namespace Zuzuvidi {

class Lives {
public:
    static constexpr int MinutesForLife = 30;
    static constexpr int MaxLives = 5;
    static constexpr int SecondsForLife = MinutesForLife * 60;
};

}  // namespace Zuzuvidi
