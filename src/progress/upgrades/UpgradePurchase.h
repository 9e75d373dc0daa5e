#pragma once
// The rules of buying a kitchen upgrade, shared by the shop's windows and the simulator's player: an item's
// level and state, a purchase (at once or on its way), fast delivery and the completion of deliveries.
// Everything is read from and written to the progress facade; the wallet moves the currencies.

#include <memory>

#include "progress/upgrades/UpgradeCatalogue.h"
#include "progress/upgrades/UpgradeShopItem.h"

namespace Zuzuvidi {

class ProgressManager;
class ResourceStorage;
namespace Profile {
class DeliveryNote;
}

namespace Upgrades {

enum class ItemState {
    Locked,       // fewer levels won than the item's UnlockAfterLvl
    Buyable,      // level 0 or 1, nothing on its way
    OnDelivery,   // a note of the item is still running
    Deliverable,  // a note of the item is complete; the next check applies it
    Maximum,      // level MaxLvl
};

enum class PurchaseResult {
    NotBuyable,  // locked, at its maximum, on its way, or not sold
    NotEnough,   // the wallet could not pay; nothing changed
    Applied,     // the level went up at once (and was saved)
    Delivering,  // a delivery note was stored (and saved)
};

// The item's level: its station's, else its food component's; 0 when it raises neither.
int CurrentLevel(ProgressManager& progress, const UpgradeShopItem& item);
bool IsUnlocked(const ProgressManager& progress, const UpgradeShopItem& item);
// The first stored note named after the item, or null.
std::shared_ptr<Profile::DeliveryNote> FindDeliveryNote(ProgressManager& progress,
                                                        const UpgradeShopItem& item);
ItemState StateOf(ProgressManager& progress, const UpgradeShopItem& item);

// Pays Price[L] and either raises the item to L + 1 or starts its delivery of DeliveryTime[L] seconds.
PurchaseResult Buy(ProgressManager& progress, ResourceStorage& wallet, const UpgradeShopItem& item);
// What follows a paid purchase from the item's level L: raised to L + 1 at once (Applied) or a note of
// DeliveryTime[L] seconds stored (Delivering), saved either way; NotBuyable for an item that is not sold.
PurchaseResult ReceivePurchase(ProgressManager& progress, const UpgradeShopItem& item);
// While a delivery is running: pays FastDeliveryPrices[L], removes the note and raises the item. False
// when there is no running delivery or the wallet could not pay (nothing changed then).
bool FastDeliver(ProgressManager& progress, ResourceStorage& wallet, const UpgradeShopItem& item);
// Raises the item from `fromLevel` to fromLevel + 1 (its station and its food component, whichever it sets)
// and saves when asked to.
void ApplyUpgrade(ProgressManager& progress, const UpgradeShopItem& item, int fromLevel, bool save = true);
// Applies every complete note of the item (removing each); the levels applied, in order, from which each
// was raised. Does not save.
std::vector<int> CompleteDeliveries(ProgressManager& progress, const UpgradeShopItem& item);
// Completes the deliveries of every item and saves once when any was applied; true then.
bool CheckDeliveries(ProgressManager& progress, const UpgradeShopItems& items);

// The item the shop recommends at `currentLevel` (levels won + 1): the first entry, in order and among those
// whose level has been reached, whose item is still below its recommended grade; null when there is none.
std::shared_ptr<const UpgradeShopItem> RecommendedItem(ProgressManager& progress,
                                                       const RecommendedUpgrades& recommended,
                                                       int currentLevel);

}  // namespace Upgrades
}  // namespace Zuzuvidi
