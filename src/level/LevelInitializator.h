#pragma once
// The first phase of a level scene's initialisation: on its first frame it initialises the gameplay
// components in their scene order (the level first), then raises LevelInitHandler, on which the game UI
// initialises its own list.

#include <vector>

#include "common/IInitializable.h"
#include "engine/Component.h"

namespace Zuzuvidi {

struct LevelEvents;

class LevelInitializator : public Engine::Component {
public:
    void Construct(Engine::Container& container) override;
    void Add(IInitializable& initializable) { _initializables.push_back(&initializable); }
    // On its first frame's update, so every component of the scene has started (and subscribed) before.
    void Update() override;
    bool Initialized() const { return _initialized; }

private:
    std::vector<IInitializable*> _initializables;
    LevelEvents* _events = nullptr;
    bool _initialized = false;
};

}  // namespace Zuzuvidi
