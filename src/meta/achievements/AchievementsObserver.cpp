/*
 * Turns five events into progress numbers in ProgressManager, one per goal. Restaurant, assistant,
 * daily and booster goals are flags set to 1, the won-levels goal is a running count, and the two
 * stock goals copy the wallet's amounts. The services come either from the constructor or from
 * Construct, and must be there before Awake, which subscribes and then fills in what the save can
 * tell. The handlers capture this, so OnDestroy drops them.
 */
#include "meta/achievements/AchievementsObserver.h"

#include "engine/Container.h"
#include "level/boosters/BoostHandler.h"
#include "meta/DailyEvents.h"
#include "meta/achievements/AchievementTypes.h"
#include "meta/windows/LevelWindowEvents.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"

namespace Zuzuvidi::Achievements {

namespace {

// The last level of each regular restaurant (zero-based) and the goal its win completes.
struct RestaurantGoal {
    int restNum;
    int lastLevel;
    AchievementGoalType goal;
};
// Both the win handler and the start-up check walk this table, so a restaurant added here is
// covered by both. Index 29 is the thirtieth level.
constexpr RestaurantGoal RestaurantGoals[] = {
    {1, 29, AchievementGoalType::completeRestaraunt1},
    {2, 49, AchievementGoalType::completeRestaraunt2},
    {3, 69, AchievementGoalType::completeRestaraunt3},
};

}  // namespace

// Writes an absolute value and keeps no maximum: a stock goal at 500 goes down to 300 when the
// wallet does. A flag that is already 1 causes no second write.
void AchievementsObserver::Set(AchievementGoalType goal, int value) {
    // Unchanged progress is not written again: the stock goals hear of every change of the wallet.
    if (_progress->GetAchievementProgress(goal) != value) {
        _progress->SetAchievementProgress(goal, value);
    }
}

// Only addresses are kept, so the objects passed in must outlive this component. With them set,
// Construct leaves the container alone.
AchievementsObserver::AchievementsObserver(ProgressManager& progress, ResourceStorage& storage,
                                           UI::LevelWindowEvents& windows, DailyEvents& daily,
                                           Engine::Event<Boosters>& boosterUsed)
    : _progress(&progress),
      _storage(&storage),
      _windows(&windows),
      _daily(&daily),
      _boosterUsed(&boosterUsed) {}

void AchievementsObserver::Construct(Engine::Container& container) {
    // This one pointer stands for all five: the constructor sets them together, so they are either
    // all given or all taken from the container here.
    if (_progress == nullptr) {
        _progress = &container.Get<ProgressManager>();
        _storage = &container.Get<ResourceStorage>();
        _windows = &container.Get<UI::LevelWindowEvents>();
        _daily = &container.Get<DailyEvents>();
        _boosterUsed = &container.Get<BoostHandler>().BoosterUsedHandler;
    }
}

void AchievementsObserver::Awake() {
    // Without this, a second Awake would leave two sets of handlers, and each won level would be
    // counted twice, because that goal is incremented.
    _subscriptions.Clear();
    _subscriptions +=
        _windows->OnLevelCompleteHandler.Subscribe([this](int restNum, int lvlNum, GlimbleAssist assistant) {
            ObserveLevelComplete(restNum, lvlNum, assistant);
        });
    _subscriptions += _storage->ResourcesChangeHandler.Subscribe(
        [this](Resource resource, int amount) { ObserveResource(resource, amount); });
    _subscriptions += _daily->DailyQuestsCompletedHandler.Subscribe(
        [this] { Set(AchievementGoalType::completeDailyTasks, 1); });
    _subscriptions += _daily->DailyRewardsCompletedHandler.Subscribe(
        [this] { Set(AchievementGoalType::completeDailyRewards, 1); });
    _subscriptions += _boosterUsed->Subscribe([this](Boosters booster) { ObserveBooster(booster); });
    SetInitAchievementsProgress();
}

// Running it again is harmless: flags are set to 1 and stocks to the amount held. The won-levels
// count and the daily, assistant and booster goals are not filled here; they move only with their
// events.
void AchievementsObserver::SetInitAchievementsProgress() {
    for (const auto& restaurant : RestaurantGoals) {
        if (_progress->GetLevelNum(restaurant.restNum) >= restaurant.lastLevel) {
            Set(restaurant.goal, 1);
        }
    }
    Set(AchievementGoalType::accomulateBerries, _progress->GetResources(Resource::Glimbleberry));
    Set(AchievementGoalType::accomulateSugar, _progress->GetResources(Resource::Sugar));
}

void AchievementsObserver::ObserveLevelComplete(int restNum, int lvlNum, GlimbleAssist assistant) {
    // Adds to the stored count instead of going through Set, which would overwrite it. It happens
    // on every completion event, whichever level was won.
    _progress->IncrementAchievementProgress(AchievementGoalType::completeSomeLevels, 1);
    // A win without an assistant touches none of these three goals, and a flag set by an earlier
    // win stays at 1.
    switch (assistant) {
        case GlimbleAssist::SpeedUp:
            Set(AchievementGoalType::completeLevelWithQuillon, 1);
            break;
        case GlimbleAssist::AddWaitingTime:
            Set(AchievementGoalType::completeLevelWithTessaly, 1);
            break;
        case GlimbleAssist::BonusMoney:
            Set(AchievementGoalType::completeLevelWithEldwick, 1);
            break;
        case GlimbleAssist::None:
            break;
    }
    for (const auto& restaurant : RestaurantGoals) {
        // Both numbers must match: in restaurant 1, winning index 28 sets nothing and winning
        // index 29 sets completeRestaraunt1.
        if (restNum == restaurant.restNum && lvlNum == restaurant.lastLevel) {
            Set(restaurant.goal, 1);
        }
    }
}

// The amount replaces the goal's progress and is not added to it, so the event has to carry the
// new stock, not the size of the change.
void AchievementsObserver::ObserveResource(Resource resource, int currentAmount) {
    Set(resource == Resource::Glimbleberry ? AchievementGoalType::accomulateBerries
                                           : AchievementGoalType::accomulateSugar,
        currentAmount);
}

void AchievementsObserver::ObserveBooster(Boosters booster) {
    // These goals ask for a single use, so the value is 1 however often the booster is used; Set
    // skips the repeated writes.
    switch (booster) {
        case Boosters::InstantCooking:
            Set(AchievementGoalType::useBooster_speed, 1);
            break;
        case Boosters::BurnProtection:
            Set(AchievementGoalType::useBooster_antiBurn, 1);
            break;
        case Boosters::BonusMoney:
            Set(AchievementGoalType::useBooster_berriesMultyplier, 1);
            break;
        case Boosters::AutoDelivery:
            Set(AchievementGoalType::useBooster_delivery, 1);
            break;
        case Boosters::Cake:
            // The cake is used inside a level and counts for no achievement.
            break;
    }
}

}  // namespace Zuzuvidi::Achievements
