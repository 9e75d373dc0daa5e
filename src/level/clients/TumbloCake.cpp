/*
 * Plays the fall animation on a pooled object and hands the object back after a fixed delay,
 * whatever the length of the animation. Fall needs Construct to have run, because the routine it
 * starts uses the pooler.
 */
#include "level/clients/TumbloCake.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "services/pool/ObjectPooler.h"

namespace Zuzuvidi {

void TumbloCake::Construct(Engine::Container& container) {
    _pooler = &container.Get<Pool::ObjectPooler>();
}

void TumbloCake::Fall() {
    GetGameObject().SetActive(true);
    _playing = _fallAnimation;
    auto* skeleton = GetGameObject().GetComponentInChildren<Engine::SkeletonAnimation>(true);
    if (skeleton && skeleton->HasSkeleton()) {
        skeleton->GetSkeleton().SetAnimation(0, _fallAnimation, false);
    }
    StartRoutine(ReturnLater());
}

Engine::Routine TumbloCake::ReturnLater() {
    co_await Engine::WaitSeconds(ReturnDelaySeconds);
    // Cleared before the return, so the pooled object doesn't report an old animation when it is
    // reused.
    _playing.clear();
    _pooler->Return(GetGameObject());
}

}  // namespace Zuzuvidi
