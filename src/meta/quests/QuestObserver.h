#pragma once
// Counts progress towards today's daily quest during a level, one per level scene: dishes that reach a
// client (a burnt or thrown-away dish never does), the Glimbleberries the win window announces (its base
// payout, announced again when an advertisement triples it), and a won level
// when the attempt stayed free of a loss, a burnt dish, a pre-game booster or a client who left unserved.
// The stored chain decides today's quest; a finished or unusable chain counts nothing.

#include <optional>

#include "common/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "meta/quests/QuestChain.h"

namespace Zuzuvidi {

class BoostHandler;
class ClientsGroup;
struct LevelEvents;
namespace UI {
struct LevelWindowEvents;
}

// The quest type a delivered dish counts for, by its name: "MainDish", else "SecondDish", else "Drink".
std::optional<QuestType> DishQuestType(DishEnum dish);

class QuestObserver : public Engine::Component {
public:
    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void OnLevelDecided(bool won);

    std::optional<QuestProgress> _quests;
    ClientsGroup* _clientsGroup = nullptr;
    LevelEvents* _events = nullptr;
    UI::LevelWindowEvents* _windows = nullptr;
    const BoostHandler* _boosts = nullptr;
    // What the attempt has seen so far.
    bool _lost = false;
    bool _burnt = false;
    bool _upset = false;
    Engine::Subscriptions _subscriptions;
};

// Counts kitchen upgrades bought in the map's shop towards today's quest, one per map scene.
class UpgradeQuestObserver : public Engine::Component {
public:
    void Construct(Engine::Container& container) override;
    void OnDestroy() override { _subscription.Reset(); }

private:
    std::optional<QuestProgress> _quests;
    Engine::Subscription _subscription;
};

}  // namespace Zuzuvidi
