/*
 * Carries a simulated player's berries, kitchen upgrades and delivery notes from one session to
 * the next, and does the shopping between levels. Enter writes the carried state into a session
 * before its level is played. Leave then credits a win, advances the clock, shops by the policy
 * and reads the state back for the next Enter. Enter changes nothing in the career itself, so a
 * session that is never passed to Leave has no effect on what is carried.
 */
#include "app/SimUpgrades.h"

#include <algorithm>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "level/cooking/FoodSlot.h"
#include "level/cooking/SlotsGroup.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"
#include "progress/upgrades/UpgradePurchase.h"
#include "scenes/GameSession.h"
#include "scenes/bot/LevelRun.h"

namespace Zuzuvidi::App {

namespace {

// Time a player spends between two levels (the map, the shop).
constexpr double SecondsBetweenLevels = 60.0;

// The price list is indexed by the level owned now: with three prices, levels 0 to 2 have one, and
// level 3 or a negative level gives 0.
int BerryPrice(const UpgradeShopItem& item, int level) {
    if (level < 0 || static_cast<std::size_t>(level) >= item.Price().size()) {
        return 0;
    }
    return item.Price()[static_cast<std::size_t>(level)].GetValue(Resource::Glimbleberry);
}

std::optional<UpgradeBuy> TryBuy(ProgressManager& progress, ResourceStorage& wallet,
                                 const UpgradeShopItem& item) {
    // Level and price are read before Buy, because an applied purchase changes the current level
    // and with it the price that would be looked up.
    const int level = Upgrades::CurrentLevel(progress, item);
    const int price = BerryPrice(item, level);
    const auto result = Upgrades::Buy(progress, wallet, item);
    // An upgrade still on its way counts as bought too; the last field of the result tells the two
    // apart.
    if (result != Upgrades::PurchaseResult::Applied && result != Upgrades::PurchaseResult::Delivering) {
        return std::nullopt;
    }
    return UpgradeBuy{item.Name(), level + 1, price, result == Upgrades::PurchaseResult::Applied};
}

// The buyable items, cheapest first.
std::vector<std::shared_ptr<const UpgradeShopItem>> Buyable(ProgressManager& progress,
                                                            const UpgradeShopItems& shop) {
    std::vector<std::shared_ptr<const UpgradeShopItem>> items;
    for (const auto& item : shop) {
        if (Upgrades::StateOf(progress, *item) == Upgrades::ItemState::Buyable) {
            items.push_back(item);
        }
    }
    // Stable, so items of equal price keep the shop's order and runs stay repeatable.
    std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) {
        return BerryPrice(*a, Upgrades::CurrentLevel(progress, *a)) <
               BerryPrice(*b, Upgrades::CurrentLevel(progress, *b));
    });
    return items;
}

}  // namespace

// Names must match exactly, including case; anything else gives nullopt.
std::optional<UpgradePolicy> ParseUpgradePolicy(const std::string& name) {
    if (name == "none") {
        return UpgradePolicy::None;
    }
    if (name == "thrifty") {
        return UpgradePolicy::Thrifty;
    }
    if (name == "all") {
        return UpgradePolicy::All;
    }
    return std::nullopt;
}

std::vector<UpgradeBuy> ShopByPolicy(GameSession& session, UpgradePolicy policy) {
    std::vector<UpgradeBuy> bought;
    const RestaurantContent* restaurant = session.Content().Restaurant(session.Options().restaurant);
    if (policy == UpgradePolicy::None || restaurant == nullptr) {
        return bought;
    }
    auto& progress = session.Progress();
    auto& wallet = session.World().ProjectContainer().Get<ResourceStorage>();
    const auto& catalogue = restaurant->catalogue;
    // Comes before any state or price is read, so a delivery completed here already counts in the
    // choices below.
    Upgrades::CheckDeliveries(progress, catalogue.shop.UpgradeItems());
    if (policy == UpgradePolicy::All) {
        // The list is built once, so each listed item is tried once per visit, and a refused
        // purchase doesn't stop the rest.
        for (const auto& item : Buyable(progress, catalogue.shop.UpgradeItems())) {
            if (auto buy = TryBuy(progress, wallet, *item)) {
                bought.push_back(*buy);
            }
        }
        return bought;
    }
    const int currentLevel = progress.GetLevelNum(restaurant->config.RestNum()) + 1;
    const auto recommended = Upgrades::RecommendedItem(progress, catalogue.recommended, currentLevel);
    // A buyable recommendation ends the visit whether or not the purchase succeeds; the loop below
    // runs only when there is none.
    if (recommended && Upgrades::StateOf(progress, *recommended) == Upgrades::ItemState::Buyable) {
        if (auto buy = TryBuy(progress, wallet, *recommended)) {
            bought.push_back(*buy);
        }
        // Saving up for the recommendation: nothing else meanwhile.
        return bought;
    }
    for (const auto& item : Buyable(progress, catalogue.shop.UpgradeItems())) {
        const int price = BerryPrice(*item, Upgrades::CurrentLevel(progress, *item));
        // Spends at most a third of the current balance per item. With 300 berries a price of 100
        // passes and 101 does not; after paying 100, the next limit is 66. Prices ascend, so the
        // first one too dear ends the search.
        if (price * 3 > wallet.GetResource(Resource::Glimbleberry)) {
            break;
        }
        if (auto buy = TryBuy(progress, wallet, *item)) {
            bought.push_back(*buy);
        }
    }
    return bought;
}

std::string DescribeKitchen(GameSession& session) {
    std::ostringstream text;
    bool first = true;
    for (const auto* group : session.World().ActiveScene().FindObjectsOfType<SlotsGroup>(true)) {
        const auto& slots = group->SortedSlots();
        text << (first ? "" : ", ") << group->GetGameObject().Name() << " " << group->MaxSlots() << " slots";
        // The first sorted slot's cooking time is shown for the whole group.
        if (!slots.empty() && slots.front() != nullptr) {
            text << " " << slots.front()->CookTime() << " s";
        }
        first = false;
    }
    return text.str();
}

// Folds one more attempt at a level into this step. Level and kitchen stay as the first attempt
// found them, berries follow the latest, and purchases add up. Each call counts as one try,
// whatever attempt.tries holds.
void UpgradeStep::Merge(const UpgradeStep& attempt) {
    if (tries == 0) {
        level = attempt.level;
        kitchen = attempt.kitchen;
    }
    ++tries;
    berries = attempt.berries;
    bought.insert(bought.end(), attempt.bought.begin(), attempt.bought.end());
}

void UpgradeCareer::Enter(GameSession& session) const {
    auto& progress = session.Progress();
    progress.SetResources(Resource::Glimbleberry, _berries);
    // The balance was written to the progress, so the wallet has to reload to show it.
    session.World().ProjectContainer().Get<ResourceStorage>().Reload();
    // Only carried keys are written; other upgrades already in the profile stay as they are.
    for (const auto& [key, level] : _upgrades) {
        progress.GetProfileManager().ActiveProfile()->Upgrades[key] = level;
    }
    for (const auto& note : _notes) {
        // Each session gets its own copy of a note, so changes made there don't reach _notes.
        progress.AddDeliveryNote(std::make_shared<Profile::DeliveryNote>(note));
    }
    progress.SaveProfile();
}

UpgradeStep UpgradeCareer::Leave(GameSession& session, const Bot::RunResult& result, int levelNum) {
    UpgradeStep step;
    step.level = levelNum;
    // Taken before shopping, so it describes the kitchen the level was played with.
    step.kitchen = DescribeKitchen(session);
    auto& progress = session.Progress();
    auto& wallet = session.World().ProjectContainer().Get<ResourceStorage>();
    const RestaurantContent* restaurant = session.Content().Restaurant(session.Options().restaurant);
    if (result.outcome == Bot::RunOutcome::Win && restaurant != nullptr) {
        int reward = 0;
        // levelNum counts from 1 and GetLevel from 0. A level without a config adds no reward.
        if (const LevelConfig* config = restaurant->config.GetLevel(levelNum - 1).Level) {
            reward = config->Reward().GetValue(Resource::Glimbleberry);
        }
        // Built from the carried balance, not the session's: 120 carried, 45 earned and a reward
        // of 30 make 195. Without a win the session's balance is left alone.
        progress.SetResources(Resource::Glimbleberry, _berries + result.money + reward);
        wallet.Reload();
    }
    // Must precede the shopping, whose delivery check should come after the level and the pause: a
    // 90 second level moves the clock by 150.
    _clock.Advance(Engine::TimeSpan::FromSeconds(result.seconds + SecondsBetweenLevels));
    step.bought = ShopByPolicy(session, _policy);
    // Read back after shopping, so the carried balance is net of purchases.
    _berries = wallet.GetResource(Resource::Glimbleberry);
    step.berries = _berries;
    _upgrades = progress.GetProfileManager().ActiveProfile()->Upgrades;
    _notes.clear();
    for (const auto& note : progress.GetDeliveryNotes()) {
        // Copied by value, so the carried notes don't share objects with the session.
        _notes.push_back(*note);
    }
    return step;
}

}  // namespace Zuzuvidi::App
