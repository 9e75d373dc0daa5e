#pragma once
// Scenes the world builds from what is already in memory: nothing to fetch (download size 0), in place at
// the end of the frame the load starts in. The loader's source when the run names no other.

#include "services/scenes/SceneSource.h"

namespace Engine {
class World;
}

namespace Zuzuvidi {

class BuiltInSceneSource : public ISceneSource {
public:
    explicit BuiltInSceneSource(Engine::World& world) : _world(world) {}
    std::unique_ptr<SceneLoadOperation> BeginLoad(const std::string& sceneName) override;

private:
    Engine::World& _world;
};

}  // namespace Zuzuvidi
