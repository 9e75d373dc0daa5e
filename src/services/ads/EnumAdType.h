#pragma once
// The two kinds of advert, and the names of the places in the game flow that ask for one (analytics reports
// them as element names).

#include <string_view>

namespace Zuzuvidi {

enum class EnumAdType { RewardVideo = 0, Interstitial = 1 };

constexpr std::string_view AdTypeName(EnumAdType type) {
    return type == EnumAdType::RewardVideo ? "RewardVideo" : "Interstitial";
}

enum class Trigger {
    HarbexResponse = 0,
    toMapAfterWin = 1,
    exit = 2,
    restart = 3,
    ContinueWithAd = 4,
    BonusForAd = 5,
    RewardForAd = 6,
    BuyLifeForAd = 7,
    LevelStart = 8,
};

constexpr std::string_view TriggerName(Trigger trigger) {
    constexpr std::string_view names[] = {"HarbexResponse", "toMapAfterWin",  "exit",
                                          "restart",        "ContinueWithAd", "BonusForAd",
                                          "RewardForAd",    "BuyLifeForAd",   "LevelStart"};
    return names[static_cast<int>(trigger)];
}

}  // namespace Zuzuvidi
