/*
 * Sets up the icons that fly to the HUD's counters. Each icon kind gets a prefab, which goes both
 * into a pool group on the scene's object pooler and into a component on the layer. The pooler
 * must therefore be bound in the scene's container first; the level builder does so while building
 * the clients, ahead of the UI.
 */
#include "scenes/LevelFlyingIconsBuilder.h"

#include <string>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "meta/flying/FlyingLikes.h"
#include "meta/flying/FlyingMoney.h"
#include "meta/flying/GoalFlyingIcons.h"
#include "scenes/FlightSound.h"
#include "services/pool/ObjectPooler.h"
#include "services/ui/UiLayoutBuilder.h"

namespace Zuzuvidi {
namespace {

using Engine::GameObject;
using Engine::Scene;

// Copies made when the scene starts; a burst beyond them grows its pool.
constexpr int GoalIconCopies = 3;
// Ten copies cover two bursts of CoinsPerBill (2 x 5) before the pool has to grow.
constexpr int CoinCopies = 10;
constexpr int CoinsPerBill = 5;
constexpr float IconFlightSeconds = 0.8f;
constexpr float IconArcHeight = 0.6f;  // hundreds of canvas units

Pool::Prefab IconPrefab(const std::string& name, const std::string& sprite, Engine::Vector2 size) {
    // The closure keeps its own copies of the name, sprite and size, since the pool can call it
    // after this function has returned.
    return Pool::Prefab(name, [name, sprite, size](Scene& scene, GameObject* parent) -> GameObject& {
        auto& icon = scene.CreateObject(name, parent);
        icon.AddComponent<Engine::RectTransform>().SetSizeDelta(size);
        auto& image = icon.AddComponent<Engine::Image>();
        image.SetSprite(sprite);
        image.SetPreserveAspect(true);
        // An icon crossing a button must not take the tap meant for it.
        image.SetRaycastTarget(false);
        return icon;
    });
}

// Null when the level is silent, so the icon components must accept a missing sound.
Engine::AudioSource* Sound(GameObject& owner, const char* clip, bool sounds) {
    return sounds ? &AddFlightSound(owner, clip) : nullptr;
}

template <typename Icons>
Icons& AddIcons(GameObject& layer, const Engine::RectTransform& counter, Pool::Prefab prefab,
                Optional<LevelGoals> goal, bool sounds) {
    auto& icons = layer.AddComponent<Icons>();
    icons._parentCanvas = &layer;
    icons._goalCounter = &counter;
    icons._duration = IconFlightSeconds;
    icons._height = IconArcHeight;
    icons._flyingIconPrefab = std::move(prefab);
    icons._goal = goal;
    icons._spawnSound = Sound(layer, FlightSpawnClip, sounds);
    icons._goalSound = Sound(layer, FlightLandClip, sounds);
    return icons;
}

}  // namespace

void BuildFlyingIcons(Scene& scene, GameObject& layer, const UiWidgets& hud, bool sounds) {
    auto& rect = layer.AddComponent<Engine::RectTransform>();
    rect.Stretch();
    // Both counters are dereferenced at once, so the HUD layout must hold these two icons, each
    // with a RectTransform.
    const auto& goalCounter = *hud.Object("GoalPanel/Icon").GetComponent<Engine::RectTransform>();
    const auto& moneyCounter = *hud.Object("MoneyPanel/Icon").GetComponent<Engine::RectTransform>();

    const Engine::Vector2 goalSize{72.0f, 72.0f};
    const auto clients = IconPrefab("FlyingClientIcon", "ui/hud/goal_Clients", goalSize);
    const auto dishes = IconPrefab("FlyingDishIcon", "ui/hud/goal_Dishes", goalSize);
    const auto likes = IconPrefab("FlyingLikeIcon", "ui/hud/goal_Likes", goalSize);
    const auto coin = IconPrefab("FlyingCoin", "ui/hud/goal_Money", {56.0f, 56.0f});
    Pool::PoolGroup group("FlyingIcons");
    group.Pools().emplace_back(clients, GoalIconCopies);
    group.Pools().emplace_back(dishes, GoalIconCopies);
    group.Pools().emplace_back(likes, GoalIconCopies);
    group.Pools().emplace_back(coin, CoinCopies);
    scene.GetContainer().Get<Pool::ObjectPooler>().AddPoolGroup(std::move(group));

    AddIcons<UI::FlyingClients>(layer, goalCounter, clients, Optional<LevelGoals>(LevelGoals::Clients),
                                sounds);
    AddIcons<UI::FlyingOrders>(layer, goalCounter, dishes, Optional<LevelGoals>(LevelGoals::Dishes), sounds);
    AddIcons<UI::FlyingLikes>(layer, goalCounter, likes, Optional<LevelGoals>(LevelGoals::Likes), sounds);
    // A money level shows its money on the goal panel (the money panel hides): the coins fly there.
    auto& coins = AddIcons<UI::FlyingMoney>(layer, moneyCounter, coin, Optional<LevelGoals>(), sounds);
    coins._thingsCount = CoinsPerBill;
    // The two coin components share the work: this one has no goal of its own but leaves out money
    // levels, and the next one is tied to the money goal, so a bill's coins fly to one counter and
    // not to both.
    coins._excludedGoal = Optional<LevelGoals>(LevelGoals::Money);
    AddIcons<UI::FlyingMoney>(layer, goalCounter, coin, Optional<LevelGoals>(LevelGoals::Money), sounds)
        ._thingsCount = CoinsPerBill;
}

}  // namespace Zuzuvidi
