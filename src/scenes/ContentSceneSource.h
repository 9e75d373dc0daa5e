#pragma once
// The game's scene source: a scene is loaded by reading its content files (its layouts, a level's restaurant
// and scene description) over frames through the run's content loader, then building it with the builder
// registered in the world. A scene the world does not know, or a file that cannot be read any more, fails the
// load with the cause; the scene on screen stays.

#include <map>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "services/scenes/SceneSource.h"

namespace Engine {
class World;
}

namespace Zuzuvidi {

class ContentSceneSource : public ISceneSource {
public:
    ContentSceneSource(Engine::World& world, Engine::ContentLoader& loader)
        : _world(world), _loader(loader) {}

    // The content files a scene is made from (read again on every load of it).
    void SetFiles(const std::string& sceneName, std::vector<std::string> addresses);
    std::unique_ptr<SceneLoadOperation> BeginLoad(const std::string& sceneName) override;

private:
    Engine::World& _world;
    Engine::ContentLoader& _loader;
    std::map<std::string, std::vector<std::string>> _files;
};

}  // namespace Zuzuvidi
