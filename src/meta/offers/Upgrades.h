#pragma once
// The burger offer's authored data (content/economy/burgers.json): the batch size per upgrade level, and
// the levels of restaurant 1 the offer and its shop entry need. Levels past the last entry keep its size.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ContentErrors.h"

namespace Zuzuvidi::RavavudOzivizsOffer {

class Upgrades {
public:
    static constexpr const char* Address = "economy/burgers.json";

    // Batch sizes from level 0; an empty list is refused when the content loads.
    std::vector<int> incomes{1, 2, 3, 4, 5};
    // Levels of restaurant 1 won before the offer collects by itself and before the shop entry opens.
    int unlockAfterLvl = 5;
    int shopUnlockAfterLvl = 5;

    int UpgradesCount() const { return static_cast<int>(incomes.size()); }
    int GetIncome(int upgradeLevel) const;
    // The last level that still raises the batch.
    int MaxLevel() const { return UpgradesCount() - 1; }

    // Nothing, with every fault reported against the file and field, when the text breaks a rule.
    static std::optional<Upgrades> Load(std::string_view text, const std::string& address,
                                        Engine::ContentErrors& errors);
};

}  // namespace Zuzuvidi::RavavudOzivizsOffer
