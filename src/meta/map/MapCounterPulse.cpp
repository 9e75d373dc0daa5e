/*
 * Shrinks the counter from 1.3 times its size back to 1.0 over 0.3 seconds and counts each call.
 */
#include "meta/map/MapCounterPulse.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace Zuzuvidi {

void MapCounterPulse::Pulse() {
    ++_pulses;
    auto& transform = GetGameObject().GetTransform();
    // Two overlapping pulses would both write the scale, so the earlier one is stopped first.
    GetWorld().Tweens().KillOwner(this);
    GetWorld()
        .Tweens()
        .To(
            [&transform](float s) {
                transform.SetLocalScale({s, s});
            },
            1.3f, 1.0f, 0.3f)
        .SetEase(Engine::Ease::OutQuad)
        .SetOwner(this);
}

}  // namespace Zuzuvidi
