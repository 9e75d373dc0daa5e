#pragma once
// The pre-game boosters switched on for the next (or current) level. A project-wide single instance that
// outlives scenes: the briefing on the map fills the list, the level consumes it when it initialises
// (charging the player's stock once per entry), the rules read the four properties during play, and a restart
// or an exit empties it, so a booster lasts exactly one level attempt.

#include <algorithm>
#include <string>
#include <vector>

#include "common/Enums.h"
#include "common/IInitializable.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "level/cooking/CookingEffects.h"

namespace Zuzuvidi {

class BaseBooster;
class Level;
class ProgressManager;
struct LevelFlowEvents;
namespace Analytics {
class AnalyticsController;
}

class BoostHandler : public Engine::Component, public IInitializable, public ICookingBoosts {
public:
    // Once per booster consumed at level start (achievements listen).
    Engine::Event<Boosters> BoosterUsedHandler;

    void Construct(Engine::Container& container) override;
    void Start() override;
    // Nothing to set up per level: the handler listens to the level's events from its start.
    void Initialize() override {}

    bool IsInstantCooking() const override { return Contains(Boosters::InstantCooking); }
    bool IsBurningProtection() const override { return Contains(Boosters::BurnProtection); }
    bool IsBonusMoney() const { return Contains(Boosters::BonusMoney); }
    bool IsAutoDelivery() const { return Contains(Boosters::AutoDelivery); }

    // In the order they were switched on; a booster switched on twice is listed twice.
    const std::vector<Boosters>& ActiveBoosters() const { return _activeBoosters; }

private:
    friend class BaseBooster;
    void Switch(bool isActive, Boosters booster);
    // Asked every frame by the kitchen (instant cooking, auto delivery): kept inline.
    bool Contains(Boosters booster) const {
        return std::find(_activeBoosters.begin(), _activeBoosters.end(), booster) != _activeBoosters.end();
    }
    void OnLevelInitialize(Level& level);
    void Clear();

    ProgressManager* _progressManager = nullptr;
    LevelFlowEvents* _flow = nullptr;
    Analytics::AnalyticsController* _analytics = nullptr;
    std::vector<Boosters> _activeBoosters;
    Engine::Subscriptions _subscriptions;
};

// The analytics target of a booster used in a level: restaurant number, food-truck name, "___", level number
// from 0 and a trailing blank ("1Truck___4 ").
std::string EquipTarget(const Level& level);

}  // namespace Zuzuvidi
