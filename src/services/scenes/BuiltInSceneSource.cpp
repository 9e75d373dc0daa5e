/*
 * Wraps a direct scene change of the world in the polled operation interface, so the loader drives
 * it like a fetched load. BeginLoad only creates the operation; its first Update asks the world
 * for the scene and ends the load, successful or not.
 */
#include "services/scenes/BuiltInSceneSource.h"

#include "engine/World.h"

namespace Zuzuvidi {
namespace {

class BuiltInSceneLoad : public SceneLoadOperation {
public:
    BuiltInSceneLoad(Engine::World& world, std::string sceneName)
        : _world(world), _sceneName(std::move(sceneName)) {}

    void Update() override {
        if (_done) {
            return;
        }
        // Set before the attempt, so a refused scene also reports 1 and the loader's polling loop
        // ends.
        _done = true;
        if (!_world.LoadScene(_sceneName)) {
            _error = "scene \"" + _sceneName + "\" cannot be loaded: the game has no such scene";
        }
    }
    float PercentComplete() const override { return _done ? 1.0f : 0.0f; }
    bool Failed() const override { return !_error.empty(); }
    const std::string& Error() const override { return _error; }
    std::int64_t DownloadedBytes() const override { return 0; }
    std::int64_t TotalBytes() const override { return 0; }

private:
    Engine::World& _world;
    std::string _sceneName;
    std::string _error;
    bool _done = false;
};

}  // namespace

std::unique_ptr<SceneLoadOperation> BuiltInSceneSource::BeginLoad(const std::string& sceneName) {
    return std::make_unique<BuiltInSceneLoad>(_world, sceneName);
}

}  // namespace Zuzuvidi
