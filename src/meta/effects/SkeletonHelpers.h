#pragma once
// Small helpers over a skeleton: hiding named slots of a UI skeleton, playing a named animation once, and
// keeping a UI skeleton animating on real time while the game is paused.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class SkeletonAnimation;
class SkeletonGraphic;
}  // namespace Engine

namespace Zuzuvidi {

// Clears the attachment of every named slot (the slot shows nothing) when it starts and on UpdateSlots();
// a name the skeleton has no slot for is skipped.
class SkeletonSlotSwitcher : public Engine::Component {
public:
    Engine::SkeletonGraphic* _animation = nullptr;
    std::vector<std::string> _slotNames;

    void Start() override { UpdateSlots(); }
    void UpdateSlots();
};

// Plays a named animation once on track 0.
class SkeletonAnimationPlayer : public Engine::Component {
public:
    Engine::SkeletonAnimation* _skeletonAnimation = nullptr;

    void Play(const std::string& animation);
};

// Advances the UI skeleton on its object by the real frame time, so it animates while the game is paused,
// and raises AnimationCompleteEvent each time its animation completes (and once at start when asked).
class SkeletonUpdater : public Engine::Component {
public:
    Engine::Event<> AnimationCompleteEvent;
    bool _invokeOnStart = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override { _complete.Reset(); }

private:
    Engine::SkeletonGraphic* _skeleton = nullptr;
    Engine::Subscription _complete;
};

}  // namespace Zuzuvidi
