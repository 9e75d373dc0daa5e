#pragma once
// A project-wide service: turns a level's exit and restart into a return to the map, leaving the hand-off
// values the map reads when it starts.

#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi {

class SceneLoader;
struct LevelFlowEvents;
struct MapHandOff;

class LevelLoader : public Engine::Component {
public:
    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    SceneLoader* _sceneLoader = nullptr;
    LevelFlowEvents* _flow = nullptr;
    MapHandOff* _handOff = nullptr;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi
