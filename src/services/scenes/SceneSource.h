#pragma once
// Where the scene loader gets scenes from: a load by scene name runs over frames and reports, like a
// remote-content load, its percent complete, whether it failed and the bytes it fetched. A load that
// completes successfully puts its scene in place itself (at the end of the frame it completes in).

#include <cstdint>
#include <memory>
#include <string>

namespace Zuzuvidi {

class SceneLoadOperation {
public:
    virtual ~SceneLoadOperation() = default;
    // Polled once a frame by the loader: advances the load and, once everything is in, activates the scene.
    virtual void Update() = 0;
    // 0..1; 1 once the load ended, succeeded or failed.
    virtual float PercentComplete() const = 0;
    virtual bool Failed() const = 0;
    // Why it failed (names the scene and the cause); empty otherwise.
    virtual const std::string& Error() const = 0;
    // Bytes fetched so far and in all; 0 in all when nothing had to be fetched.
    virtual std::int64_t DownloadedBytes() const = 0;
    virtual std::int64_t TotalBytes() const = 0;
};

class ISceneSource {
public:
    virtual ~ISceneSource() = default;
    virtual std::unique_ptr<SceneLoadOperation> BeginLoad(const std::string& sceneName) = 0;
};

}  // namespace Zuzuvidi
