#pragma once
// Icons that fly from a client to a HUD counter when the client's service moves it: the icon is taken from
// the scene's object pool onto the HUD canvas at the client's screen point (3 units above where the client
// stands), rests there half a second, then follows the shared arc to the counter's current position and goes
// back to the pool as it lands. Game time drives it, so icons stand still while the level is paused.
//
// This base flies one goal icon each time a goal counter moves for a client; the subclasses change what
// they listen to (coins for a bill) or where an icon starts (the client's like).

#include <vector>

#include "common/Enums.h"
#include "common/Optional.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "services/pool/Prefab.h"

namespace Engine {
class AudioSource;
class Canvas;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Zuzuvidi {
class Client;
class Level;
struct LevelEvents;
namespace Pool {
class ObjectPooler;
}
}  // namespace Zuzuvidi

namespace Zuzuvidi::UI {

class BaseFlyingIcon : public Engine::Component {
public:
    // Seconds an icon rests where it appeared before it flies.
    static constexpr double RestBeforeFlight = 0.5;
    // World units above the client's position where its icons appear.
    static constexpr float RaiseAboveClient = 3.0f;

    // Authored settings.
    Engine::GameObject* _parentCanvas = nullptr;          // a canvas, or a UI object on one, the icons fly on
    const Engine::RectTransform* _goalCounter = nullptr;  // the flight's target, read at every step
    float _duration = 1.0f;                               // seconds of flight, whatever the distance
    float _height = 2.0f;                                 // arc height in hundreds of canvas units
    int _thingsCount = 1;                                 // icons per event (coins)
    Pool::Prefab _flyingIconPrefab;                       // a UI object with a RectTransform
    Engine::AudioSource* _spawnSound = nullptr;           // optional
    Engine::AudioSource* _goalSound = nullptr;            // optional
    // One level scene serves every level of its restaurant: a goal icon flies only in levels with this goal
    // (switched off: in every level), and never in levels with the excluded one (switched off: none).
    Optional<LevelGoals> _goal;
    Optional<LevelGoals> _excludedGoal;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override { _subscriptions.Clear(); }

    // Icons out of the pool now (resting or flying), and icons that have landed.
    int IconsOut() const { return static_cast<int>(_out.size()); }
    int IconsLanded() const { return _landed; }

protected:
    // Subscribes to what starts flights (the base: a goal counter moved for a client).
    virtual void Subscribe(LevelEvents& events);
    virtual void OnGoalCountChange(Client& client);
    // The canvas point an icon for this client starts from.
    virtual Engine::Vector2 StartPoint(Client& client) const;
    // One icon from `start`: appear, rest, fly, land.
    Engine::Routine Spawning(Engine::Vector2 start);

    // A world point as a point of the icons' canvas, through the main camera.
    Engine::Vector2 WorldToCanvas(Engine::Vector3 world) const;
    bool FliesInThisLevel() const;
    void PlaySpawnSound();

    Engine::Subscriptions _subscriptions;

private:
    void Land(Engine::GameObject& icon);
    Engine::Vector2 CounterPoint();

    LevelEvents* _events = nullptr;
    const Level* _level = nullptr;
    Pool::ObjectPooler* _pooler = nullptr;
    std::vector<Engine::GameObject*> _out;
    int _landed = 0;
    long long _counterFrame = -1;
    Engine::Vector2 _counterPoint;
};

}  // namespace Zuzuvidi::UI
