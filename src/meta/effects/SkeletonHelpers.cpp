/*
 * Three independent components that act on a skeleton through its component and do nothing to it
 * when that is missing. Two of them work on request; the updater takes over the skeleton's clock
 * in Start and then drives it every frame.
 */
#include "meta/effects/SkeletonHelpers.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonComponents.h"

namespace Zuzuvidi {

void SkeletonSlotSwitcher::UpdateSlots() {
    if (_animation == nullptr || !_animation->HasSkeleton()) {
        return;
    }
    Engine::Skeleton& skeleton = _animation->GetSkeleton();
    for (const std::string& name : _slotNames) {
        // FindSlot answers with a negative index for an unknown name.
        if (skeleton.Data().FindSlot(name) >= 0) {
            skeleton.ClearAttachment(name);
        }
    }
}

void SkeletonAnimationPlayer::Play(const std::string& animation) {
    if (_skeletonAnimation != nullptr && _skeletonAnimation->HasSkeleton()) {
        _skeletonAnimation->GetSkeleton().SetAnimation(0, animation, false);
    }
}

void SkeletonUpdater::Start() {
    _skeleton = GetGameObject().GetComponent<Engine::SkeletonGraphic>();
    if (_skeleton != nullptr) {
        // This component advances it; the skeleton's own scaled-time update would stop with the game.
        _skeleton->SetAutoUpdate(false);
        // The callback captures `this`, so the subscription is kept in `_complete` and dropped in
        // OnDestroy.
        _complete =
            _skeleton->AnimationComplete.Subscribe([this](const std::string&) { AnimationCompleteEvent(); });
    }
    // Outside the null check: listeners get this first event even when there is no skeleton.
    if (_invokeOnStart) {
        AnimationCompleteEvent();
    }
}

void SkeletonUpdater::Update() {
    if (_skeleton != nullptr) {
        _skeleton->Advance(GetTime().UnscaledDeltaTime());
    }
}

}  // namespace Zuzuvidi
