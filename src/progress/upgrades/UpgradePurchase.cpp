/*
 * Takes an item from purchase to raised level, keeping no state of its own: levels and delivery
 * notes live in the progress manager, currencies in the wallet. StateOf combines the unlock, the
 * notes and the level into one state. Buy pays and hands over to ReceivePurchase, which raises the
 * level at once or stores a note; FastDeliver and CompleteDeliveries later turn such a note into a
 * level through ApplyUpgrade. Price and time tables are indexed by the level before the purchase,
 * and a note is tied to its item by NoteName alone.
 */
#include "progress/upgrades/UpgradePurchase.h"

#include <algorithm>

#include "engine/Log.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"

namespace Zuzuvidi::Upgrades {

namespace {

// The entry for a purchase from `level`, or null when the table has none (an item that is not sold).
template <typename T>
const T* Entry(const std::vector<T>& table, int level) {
    // A table of two entries serves purchases from levels 0 and 1; level 2 gives null. The pointer
    // refers into `table`, which must outlive it.
    if (level < 0 || static_cast<std::size_t>(level) >= table.size()) {
        return nullptr;
    }
    return &table[static_cast<std::size_t>(level)];
}

}  // namespace

int CurrentLevel(ProgressManager& progress, const UpgradeShopItem& item) {
    // A negative level from the progress manager counts as 0, so the result can index the tables.
    return std::max(progress.GetItemUpgradeLevel(item.RestarauntNum(), item), 0);
}

bool IsUnlocked(const ProgressManager& progress, const UpgradeShopItem& item) {
    return progress.GetLevelNum(item.RestarauntNum()) >= item.UnlockAfterLvl();
}

std::shared_ptr<Profile::DeliveryNote> FindDeliveryNote(ProgressManager& progress,
                                                        const UpgradeShopItem& item) {
    const std::string name = item.NoteName();
    for (const auto& note : progress.GetDeliveryNotes()) {
        if (note && note->Name == name) {
            return note;
        }
    }
    return nullptr;
}

ItemState StateOf(ProgressManager& progress, const UpgradeShopItem& item) {
    if (!IsUnlocked(progress, item)) {
        return ItemState::Locked;
    }
    // Notes are looked at before the level: the level does not rise until delivery, so an item on
    // its way would otherwise still look buyable and could be paid for twice.
    if (const auto note = FindDeliveryNote(progress, item)) {
        return note->IsComplete(progress.Clock()) ? ItemState::Deliverable : ItemState::OnDelivery;
    }
    return CurrentLevel(progress, item) >= UpgradeShopItem::MaxLvl ? ItemState::Maximum : ItemState::Buyable;
}

PurchaseResult Buy(ProgressManager& progress, ResourceStorage& wallet, const UpgradeShopItem& item) {
    const int level = CurrentLevel(progress, item);
    // Both entries are looked up before paying, so an item with no delivery time for this level is
    // refused while the wallet is still untouched.
    const ResourcePrice* price = Entry(item.Price(), level);
    const int* seconds = Entry(item.DeliveryTime(), level);
    if (StateOf(progress, item) != ItemState::Buyable || price == nullptr || seconds == nullptr) {
        return PurchaseResult::NotBuyable;
    }
    if (!wallet.SubtractResources(*price)) {
        return PurchaseResult::NotEnough;
    }
    return ReceivePurchase(progress, item);
}

PurchaseResult ReceivePurchase(ProgressManager& progress, const UpgradeShopItem& item) {
    const int level = CurrentLevel(progress, item);
    const int* seconds = Entry(item.DeliveryTime(), level);
    if (seconds == nullptr) {
        return PurchaseResult::NotBuyable;
    }
    // A delivery time of 0 seconds means no note at all.
    if (*seconds == 0) {
        ApplyUpgrade(progress, item, level);
        return PurchaseResult::Applied;
    }
    // The note is given a name, a start time and a duration but no level; the level to raise from
    // is read when the delivery is applied.
    progress.AddDeliveryNote(
        std::make_shared<Profile::DeliveryNote>(item.NoteName(), progress.Clock().Now(), *seconds));
    progress.SaveProfile();
    return PurchaseResult::Delivering;
}

bool FastDeliver(ProgressManager& progress, ResourceStorage& wallet, const UpgradeShopItem& item) {
    const auto note = FindDeliveryNote(progress, item);
    const int level = CurrentLevel(progress, item);
    const ResourcePrice* price = Entry(item.FastDeliveryPrices(), level);
    // Payment is the last operand, so nothing is spent when the note or the price is missing.
    if (!note || price == nullptr || !wallet.SubtractResources(*price)) {
        return false;
    }
    // Removed before ApplyUpgrade, whose default save then covers both the removal and the new
    // level.
    progress.RemoveDeliveryNote(*note);
    ApplyUpgrade(progress, item, level);
    return true;
}

void ApplyUpgrade(ProgressManager& progress, const UpgradeShopItem& item, int fromLevel, bool save) {
    // Raising from MaxLvl stays at MaxLvl.
    const int level = std::min(fromLevel + 1, UpgradeShopItem::MaxLvl);
    if (item.UpgradeType().Enabled()) {
        progress.SetUpgradeLevel(item.RestarauntNum(), item.UpgradeType().Value(), level);
    }
    if (item.FoodType().Enabled()) {
        progress.SetFoodUpgradeLevel(item.RestarauntNum(), item.FoodType().Value(), level);
    }
    if (save) {
        progress.SaveProfile();
    }
}

std::vector<int> CompleteDeliveries(ProgressManager& progress, const UpgradeShopItem& item) {
    std::vector<int> applied;
    // The search starts afresh after each removal and ends at the first note still running. Two
    // complete notes of an item at level 0 return {0, 1} and leave it at level 2, because the
    // level is read again in each round.
    while (const auto note = FindDeliveryNote(progress, item)) {
        if (!note->IsComplete(progress.Clock())) {
            break;
        }
        const int level = CurrentLevel(progress, item);
        progress.RemoveDeliveryNote(*note);
        // Saving is left to the caller, so CheckDeliveries can write once for all items.
        ApplyUpgrade(progress, item, level, false);
        applied.push_back(level);
    }
    return applied;
}

bool CheckDeliveries(ProgressManager& progress, const UpgradeShopItems& items) {
    bool any = false;
    for (const auto& item : items) {
        if (item && !CompleteDeliveries(progress, *item).empty()) {
            Engine::Log::Info(Engine::Log::Cat("Upgrades: delivery of ", item->NoteName(), " applied"));
            any = true;
        }
    }
    if (any) {
        progress.SaveProfile();
    }
    return any;
}

std::shared_ptr<const UpgradeShopItem> RecommendedItem(ProgressManager& progress,
                                                       const RecommendedUpgrades& recommended,
                                                       int currentLevel) {
    for (const Recommended& entry : recommended.Recommendeds) {
        // Ends the walk instead of skipping the entry, so the list has to be in ascending order of
        // level: with levels 1, 5, 3 and a current level of 3, the third entry is not reached.
        if (entry.Level > currentLevel) {
            break;
        }
        if (entry.Item &&
            progress.GetItemUpgradeLevel(entry.Item->RestarauntNum(), *entry.Item) < entry.GradeLevel) {
            return entry.Item;
        }
    }
    return nullptr;
}

}  // namespace Zuzuvidi::Upgrades
