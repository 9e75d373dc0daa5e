#pragma once
// Writes the progress of every achievement goal from the game's events, for the whole run: levels won (with
// their restaurant, level and assistant), the currency stock, boosters used, and a finished daily-quest chain
// or reward cycle. At creation it also fills the goals that can be read from the save (restaurants finished,
// the stock held). The stock goals follow the amount held, so spending can take them below their goal.

#include "common/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "meta/achievements/AchievementTypes.h"

namespace Zuzuvidi {

class ProgressManager;
class ResourceStorage;
struct DailyEvents;
namespace UI {
struct LevelWindowEvents;
}

namespace Achievements {

class AchievementsObserver : public Engine::Component {
public:
    // Services from the container (ProgressManager, ResourceStorage, the level windows' events, DailyEvents
    // and the BoostHandler's booster event) at construction time.
    AchievementsObserver() = default;
    AchievementsObserver(ProgressManager& progress, ResourceStorage& storage, UI::LevelWindowEvents& windows,
                         DailyEvents& daily, Engine::Event<Boosters>& boosterUsed);

    void Construct(Engine::Container& container) override;
    // Subscribes to the events, then fills what the save tells.
    void Awake() override;
    void OnDestroy() override { _subscriptions.Clear(); }

    void SetInitAchievementsProgress();
    void ObserveLevelComplete(int restNum, int lvlNum, GlimbleAssist assistant);
    void ObserveResource(Resource resource, int currentAmount);
    void ObserveBooster(Boosters booster);

private:
    void Set(AchievementGoalType goal, int value);

    ProgressManager* _progress = nullptr;
    ResourceStorage* _storage = nullptr;
    UI::LevelWindowEvents* _windows = nullptr;
    DailyEvents* _daily = nullptr;
    Engine::Event<Boosters>* _boosterUsed = nullptr;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Achievements
}  // namespace Zuzuvidi
