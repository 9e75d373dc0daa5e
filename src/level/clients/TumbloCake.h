#pragma once
// The cake a Tumblo client drops when it hits nobody: taken from the object pool, it plays its fall once and
// goes back to the pool a second later.

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Zuzuvidi {
namespace Pool {
class ObjectPooler;
}

class TumbloCake : public Engine::Component {
public:
    static constexpr float ReturnDelaySeconds = 1.0f;

    explicit TumbloCake(std::string fallAnimation = "fall") : _fallAnimation(std::move(fallAnimation)) {}

    void Construct(Engine::Container& container) override;
    void Fall();

    // The animation playing on track 0 of its skeleton (kept here too, for objects without one).
    const std::string& PlayingAnimation() const { return _playing; }

private:
    Engine::Routine ReturnLater();

    std::string _fallAnimation;
    std::string _playing;
    Pool::ObjectPooler* _pooler = nullptr;
};

}  // namespace Zuzuvidi
