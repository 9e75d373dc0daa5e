#include "level/dish/FlyComponent.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "level/boosters/AutoDeliverySlot.h"
#include "level/dish/DishView.h"
#include "level/dish/MovingPatterns.h"

namespace Zuzuvidi {

void FlyComponent::Start() {
    Prepare();
}

void FlyComponent::Prepare() {
    // Runs from Start or from the first flight, whichever comes first; a second run would read the
    // start point anew and hide a copy in flight.
    if (_prepared) {
        return;
    }
    _prepared = true;
    if (_originalSkeleton == nullptr) {
        _originalSkeleton = GetGameObject().GetComponent<DishView>();
    }
    if (_flyingCopy == nullptr) {
        _flyingCopy = &GetScene().CreateObject(Name() + " flying copy");
    }
    const Engine::Transform& from = _startTransform.Enabled() && _startTransform.Value() != nullptr
                                        ? *_startTransform.Value()
                                        : GetTransform();
    // Kept for all later flights, so moving the object afterwards does not move where they begin.
    _startPoint = from.Position();
    _flyingCopy->GetTransform().SetPosition(_startPoint);
    if (_autoDeliveryFX == nullptr) {
        _autoDeliveryFX = _flyingCopy->GetComponentInChildren<AutoDeliveryFX>(true);
    }
    _flyingCopy->SetActive(false);
}

void FlyComponent::FlyToPlate(Engine::Vector3 target, std::function<void()> callback, bool isAutoDelivery) {
    Prepare();
    Engine::GameObject* copy = _flyingCopy;
    copy->GetTransform().SetPosition(_startPoint);
    copy->SetActive(true);
    if (isAutoDelivery && _autoDeliveryFX != nullptr) {
        _autoDeliveryFX->EnableParticle();
    }
    if (_originalSkeleton != nullptr) {
        _flyingSkin = _originalSkeleton->CurrentSkin();
        // An authored flying animation wins over the one the dish is playing; the skin is taken
        // from the dish in either case.
        _flyingAnimation =
            _defaultFlyingAnimation.empty() ? _originalSkeleton->CurrentAnimation() : _defaultFlyingAnimation;
    } else {
        _flyingAnimation = _defaultFlyingAnimation;
    }
    // The copy's skeleton (a UI one on an overlay, or a world one) takes the dish's look.
    Engine::SkeletonHolder* holder = copy->GetComponentInChildren<Engine::SkeletonGraphic>(true);
    if (holder == nullptr) {
        holder = copy->GetComponentInChildren<Engine::SkeletonAnimation>(true);
    }
    if (holder != nullptr && holder->HasSkeleton()) {
        Engine::Skeleton& skeleton = holder->GetSkeleton();
        if (!_flyingSkin.empty()) {
            skeleton.SetSkin(_flyingSkin);
        }
        if (!_flyingAnimation.empty()) {
            skeleton.SetAnimation(0, _flyingAnimation, false);
        }
        // Done after the skin is set, so the slots take their setup attachments from the new skin.
        skeleton.SetSlotsToSetupPose();
    }
    // Raised before the tween starts, so each landing has its own count to take back.
    ++_flights;
    const Engine::Vector3 start = _startPoint;
    // An authored height of 2 reaches Parabola as 200.
    const float height = _height * 100.0f;
    GetWorld()
        .Tweens()
        .Progress(
            [copy, start, target, height](float t) {
                copy->GetTransform().SetPosition(MovingPatterns::Parabola(start, target, height, t));
            },
            _duration)
        .SetEase(Engine::Ease::Linear)
        .SetOwner(this)
        .OnComplete([this, copy, callback = std::move(callback)] {
            // Several dishes may be in the air from one slot; the copy hides when the last has landed.
            if (--_flights == 0) {
                copy->SetActive(false);
            }
            if (callback) {
                callback();
            }
        });
}

}  // namespace Zuzuvidi
