/*
 * Loads a scene as an operation that its caller drives with repeated Update calls. BeginLoad
 * starts the reads of the scene's files and returns the operation; Update waits for them in list
 * order and then asks the world to load the scene. Success and failure both end in the done state,
 * and a non-empty error text is what tells them apart.
 */
#include "scenes/ContentSceneSource.h"

#include "engine/World.h"

namespace Zuzuvidi {
namespace {

class ContentSceneLoad : public SceneLoadOperation {
public:
    ContentSceneLoad(Engine::World& world, std::string sceneName)
        : _world(world), _sceneName(std::move(sceneName)) {}

    void Read(Engine::ContentLoader& loader, const std::vector<std::string>& addresses) {
        for (const auto& address : addresses) {
            _reads.push_back(loader.Load(address));
        }
    }
    void Fail(std::string error) {
        _error = std::move(error);
        _done = true;
    }

    void Update() override {
        if (_done) {
            return;
        }
        // The first unfinished read ends the pass, so a failed file later in the list is reported
        // only once those before it are in. With no reads the loop is skipped and the first Update
        // loads the scene.
        for (const auto& read : _reads) {
            if (!read->IsDone()) {
                return;
            }
            if (!read->Succeeded()) {
                Fail("scene \"" + _sceneName + "\" cannot be loaded: " + read->Error());
                return;
            }
        }
        if (!_world.LoadScene(_sceneName)) {
            Fail("scene \"" + _sceneName + "\" cannot be loaded: the game has no such scene");
            return;
        }
        _done = true;
    }
    float PercentComplete() const override {
        // A failed load also reports 1 here, so Failed has to be asked as well.
        if (_done) {
            return 1.0f;
        }
        if (_reads.empty()) {
            return 0.0f;
        }
        // Not 1 before the scene is activated, even with every file in.
        float sum = 0.0f;
        for (const auto& read : _reads) {
            sum += read->PercentComplete();
        }
        // With two files at 1.0 and 0.5 this gives 0.99 * 1.5 / 2, about 0.74. The empty list is
        // handled above, which keeps the division from being by zero.
        return 0.99f * sum / static_cast<float>(_reads.size());
    }
    bool Failed() const override { return !_error.empty(); }
    const std::string& Error() const override { return _error; }
    std::int64_t DownloadedBytes() const override { return Sum(&Engine::ContentLoadHandle::DownloadedBytes); }
    std::int64_t TotalBytes() const override { return Sum(&Engine::ContentLoadHandle::TotalBytes); }

private:
    std::int64_t Sum(std::int64_t (Engine::ContentLoadHandle::*bytes)() const) const {
        std::int64_t total = 0;
        for (const auto& read : _reads) {
            total += ((*read).*bytes)();
        }
        return total;
    }

    Engine::World& _world;
    std::string _sceneName;
    std::vector<std::shared_ptr<const Engine::ContentLoadHandle>> _reads;
    std::string _error;
    bool _done = false;
};

}  // namespace

void ContentSceneSource::SetFiles(const std::string& sceneName, std::vector<std::string> addresses) {
    // A second call for the same scene replaces the earlier list.
    _files[sceneName] = std::move(addresses);
}

std::unique_ptr<SceneLoadOperation> ContentSceneSource::BeginLoad(const std::string& sceneName) {
    auto load = std::make_unique<ContentSceneLoad>(_world, sceneName);
    if (!_world.HasScene(sceneName)) {
        // The operation is returned already done, so no file is read and Update does nothing. A
        // known scene without a file list is no failure: it goes on with no reads.
        load->Fail("scene \"" + sceneName + "\" cannot be loaded: the game has no such scene");
    } else if (const auto files = _files.find(sceneName); files != _files.end()) {
        load->Read(_loader, files->second);
    }
    return load;
}

}  // namespace Zuzuvidi
