#pragma once
// The level texts the analytics events carry, built in one place so every window writes them alike.
// R is the restaurant number, T its food-truck name, N the level number counted from 1 and C the continuous
// level number across restaurants.

#include <cmath>
#include <string>

namespace Zuzuvidi::Analytics {

// The cloud level-start text: R + T + "_" + (N - 1), e.g. "1burger_2" for the third level.
inline std::string LevelStartText(int restNum, const std::string& truck, int levelNumFrom1) {
    return std::to_string(restNum) + truck + "_" + std::to_string(levelNumFrom1 - 1);
}
// The cloud level-completed text: R + "_" + T + "_" + C, or the restaurant's level count and "+" once C has
// passed it ("1_burger_30+").
inline std::string LevelCompletedText(int restNum, const std::string& truck, int continuousLevel,
                                      int levelCount) {
    const std::string number =
        continuousLevel > levelCount ? std::to_string(levelCount) + "+" : std::to_string(continuousLevel);
    return std::to_string(restNum) + "_" + truck + "_" + number;
}
// The cloud level-failed text: R + T + "_" + C.
inline std::string LevelFailedText(int restNum, const std::string& truck, int continuousLevel) {
    return std::to_string(restNum) + truck + "_" + std::to_string(continuousLevel);
}
// Progression 2 and 3 of a level's progression events: "0" + R + T and "level0" + N.
inline std::string TruckProgression(int restNum, const std::string& truck) {
    return "0" + std::to_string(restNum) + truck;
}
inline std::string LevelProgression(int levelNumFrom1) {
    return "level0" + std::to_string(levelNumFrom1);
}
// A level score as a progression score: the nearest whole number, halves to even.
inline int ProgressionScore(float score) {
    return static_cast<int>(std::nearbyint(score));
}

}  // namespace Zuzuvidi::Analytics
