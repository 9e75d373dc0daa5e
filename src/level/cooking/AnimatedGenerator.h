#pragma once
// A generator that starts with the scene, not with the level: when automatic it fills all its slots on its
// first frame and refills them all whenever one of them frees.

#include <vector>

#include "common/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi {

class FoodSlot;

class AnimatedGenerator : public Engine::Component {
public:
    // Authored settings.
    bool _isAutomatic = false;
    std::vector<FoodSlot*> _slots;
    std::vector<FoodComponentEnum> _foodComponents;
    // A scene event fired after every fill.
    Engine::Event<> OnSpawnEvent;

    void Start() override;

private:
    void SpawnAll();

    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi
