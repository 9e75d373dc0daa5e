/*
 * Turns the offer's JSON text into checked settings and looks up the batch size for an upgrade
 * level. Load hands out an object only when its checks added no error, while GetIncome still
 * guards itself, because the fields are public and can be filled without Load.
 */
#include "meta/offers/Upgrades.h"

#include <algorithm>
#include <stdexcept>

#include "common/ConfigReader.h"

namespace Zuzuvidi::RavavudOzivizsOffer {
namespace {

// A batch larger than this is a typo, not a design: the stock counts towards 25.
constexpr int LargestBatch = 100;

}  // namespace

int Upgrades::GetIncome(int upgradeLevel) const {
    if (incomes.empty()) {
        throw std::logic_error("burger offer: no batch sizes (incomes is empty)");
    }
    // The empty check has to come first, since std::clamp needs a lower bound no greater than the
    // upper one. With the default sizes, level 7 is clamped to index 4 and gives 5, and level -2
    // gives the first size, 1.
    return incomes[static_cast<std::size_t>(std::clamp(upgradeLevel, 0, UpgradesCount() - 1))];
}

std::optional<Upgrades> Upgrades::Load(std::string_view text, const std::string& address,
                                       Engine::ContentErrors& errors) {
    ConfigReader reader(address, errors);
    const std::optional<Json> document = reader.Parse(text);
    if (!document ||
        !reader.ExpectObject(*document, "", {"incomes", "unlockAfterLvl", "shopUnlockAfterLvl"})) {
        return std::nullopt;
    }
    // The field checks below run to the end even after a fault, so one load reports them together;
    // comparing the count with this one then tells whether any was added.
    const std::size_t before = reader.ErrorCount();
    Upgrades upgrades;
    if (reader.RequiredField(*document, "", "incomes", upgrades.incomes)) {
        if (upgrades.incomes.empty()) {
            reader.Error("incomes", "needs at least one batch size");
        }
        for (std::size_t i = 0; i < upgrades.incomes.size(); ++i) {
            reader.AtLeast(IndexPath("incomes", i), upgrades.incomes[i], 1);
            reader.AtMost(IndexPath("incomes", i), upgrades.incomes[i], LargestBatch, "burgers");
        }
    }
    if (reader.RequiredField(*document, "", "unlockAfterLvl", upgrades.unlockAfterLvl)) {
        reader.NotNegative("unlockAfterLvl", upgrades.unlockAfterLvl);
    }
    if (reader.RequiredField(*document, "", "shopUnlockAfterLvl", upgrades.shopUnlockAfterLvl)) {
        reader.NotNegative("shopUnlockAfterLvl", upgrades.shopUnlockAfterLvl);
    }
    if (reader.ErrorCount() != before) {
        return std::nullopt;
    }
    return upgrades;
}

}  // namespace Zuzuvidi::RavavudOzivizsOffer
