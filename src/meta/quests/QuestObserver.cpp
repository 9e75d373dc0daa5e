/*
 * Turns level and shop events into calls to QuestProgress::Add, which drops those whose type is
 * not today's. Dishes and berries count as they happen, while a loss, a burnt dish or a client
 * going away only sets a flag. The flags are read when the level is won. Both components build
 * their progress object in Construct, before subscribing, because the handlers use it unchecked.
 */
#include "meta/quests/QuestObserver.h"

#include "common/EnumTraits.h"
#include "engine/Container.h"
#include "level/LevelEvents.h"
#include "level/boosters/BoostHandler.h"
#include "level/clients/ClientsGroup.h"
#include "meta/upgrades/BuyUpgradeWindow.h"
#include "meta/windows/LevelWindowEvents.h"

namespace Zuzuvidi {

std::optional<QuestType> DishQuestType(DishEnum dish) {
    const std::string_view name = EnumName(dish);
    if (name.find("MainDish") != std::string_view::npos) {
        return QuestType::MakeFirstDish;
    }
    if (name.find("SecondDish") != std::string_view::npos) {
        return QuestType::MakeSecondDish;
    }
    if (name.find("Drink") != std::string_view::npos) {
        return QuestType::MakeDrink;
    }
    // A dish with none of these words in its name counts for no quest.
    return std::nullopt;
}

void QuestObserver::Construct(Engine::Container& container) {
    _quests.emplace(container.Get<Engine::PreferenceStore>(), container.Get<const QuestList>());
    _clientsGroup = &container.Get<ClientsGroup>();
    _events = &container.Get<LevelEvents>();
    _windows = &container.Get<UI::LevelWindowEvents>();
    _boosts = &container.Get<BoostHandler>();
}

void QuestObserver::Start() {
    // Dropping the earlier subscriptions first keeps a repeated Start from counting each event
    // twice.
    _subscriptions.Clear();
    _subscriptions += _clientsGroup->OnDishQuestProgressHandler.Subscribe([this](DishEnum dish) {
        if (const auto type = DishQuestType(dish)) {
            _quests->Add(*type, 1);
        }
    });
    // Here the amount is the payout itself, not one per event; Add ignores a payout of zero.
    _subscriptions += _windows->OnBerriesIncomeHandler.Subscribe(
        [this](int berries) { _quests->Add(QuestType::EarnBerries, berries); });
    // These flags are set and not cleared here, so one burnt dish or lost client marks the attempt
    // up to its end, through a continue as well.
    _subscriptions += _events->BurntHandler.Subscribe([this](FoodSlot&) { _burnt = true; });
    _subscriptions += _events->GoAwayHandler.Subscribe([this](Client&) { _upset = true; });
    _subscriptions += _events->WinLoseHandler.Subscribe([this](bool won) { OnLevelDecided(won); });
}

void QuestObserver::OnLevelDecided(bool won) {
    if (!won) {
        // A continue may still win the level, but not without losing.
        _lost = true;
        return;
    }
    // After a loss, a continue and a win, this is skipped but the three checks below still apply.
    // A clean win passes all four, yet at most one counts, since today's quest has a single type.
    if (!_lost) {
        _quests->Add(QuestType::CompleteLevelsWithoutLosing, 1);
    }
    if (!_burnt) {
        _quests->Add(QuestType::CompleteLevelsWithoutBurning, 1);
    }
    // The attempt's pre-game boosters stay listed until the level is left.
    if (_boosts->ActiveBoosters().empty()) {
        _quests->Add(QuestType::CompleteLevelsWithoutBoosters, 1);
    }
    if (!_upset) {
        _quests->Add(QuestType::CompleteLevelsWithoutUpsetting, 1);
    }
}

// Subscribes here and not in a Start, so purchases count from construction until OnDestroy resets
// the subscription.
void UpgradeQuestObserver::Construct(Engine::Container& container) {
    _quests.emplace(container.Get<Engine::PreferenceStore>(), container.Get<const QuestList>());
    // Raised once the buy window has paid for the item's next level.
    _subscription = container.Get<UI::BuyUpgradeWindow>().BuyUpgradeHandler.Subscribe(
        [this](const UpgradeShopItem&) { _quests->Add(QuestType::UpgradeTheFoodTruck, 1); });
}

}  // namespace Zuzuvidi
