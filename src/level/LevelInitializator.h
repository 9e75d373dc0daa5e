#pragma once
// The first phase of a level scene's initialisation: on its first frame it initialises the gameplay
// components in their scene order (the level first), then raises LevelInitHandler, on which the game UI
// initialises its own list.

#include <vector>

#include "common/IInitializable.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi {

class LevelInitializator : public Engine::Component {
public:
    static inline Engine::Event<> LevelInitHandler;

    void Add(IInitializable& initializable) { _initializables.push_back(&initializable); }
    void Start() override;

private:
    std::vector<IInitializable*> _initializables;
};

}  // namespace Zuzuvidi
