/*
 * Plays the badge's two moments as scale tweens on its own transform. Both are owned by the badge,
 * so a new moment replaces the running one.
 */
#include "meta/map/MapLockBadge.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace Zuzuvidi {
namespace {

// The "Unlock" moment lasts about as long as the wait before the badge is switched off.
constexpr float PopSeconds = 0.35f;
// Shorter than MapFoodTruck::HideLockDuration (1.04), so the shrink ends about 0.14 seconds before
// the badge is switched off.
constexpr float ShrinkSeconds = 0.9f;

}  // namespace

void MapLockBadge::Play(const std::string& state) {
    auto& transform = GetGameObject().GetTransform();
    auto& tweens = GetWorld().Tweens();
    // Comes before the name is checked, so an unknown name still stops a running tween, though it
    // leaves _lastState as it was.
    tweens.KillOwner(this);
    if (state == Star) {
        tweens.To(
                  [&transform](float s) {
                      transform.SetLocalScale({s, s});
                  },
                  1.25f, 1.0f, PopSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetOwner(this);
    } else if (state == Unlock) {
        tweens.To(
                  [&transform](float s) {
                      transform.SetLocalScale({s, s});
                  },
                  1.0f, 0.0f, ShrinkSeconds)
            .SetEase(Engine::Ease::InBack)
            .SetOwner(this);
    } else {
        return;
    }
    _lastState = state;
}

}  // namespace Zuzuvidi
