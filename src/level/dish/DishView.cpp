/*
 * Turns the slot's calls into animations, skins, sounds and flights. The looks all go through
 * Play, which records the name before touching the skeleton, so the recorded state holds without
 * one. FlyComponent reads that recorded skin and animation when a dish is sent, which ties the
 * order of steps in Send.
 */
#include "level/dish/DishView.h"

#include <algorithm>

#include "common/EnumTraits.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "level/dish/DishSound.h"
#include "level/dish/FlyComponent.h"

namespace Zuzuvidi {

void DishView::Start() {
    Fly();
    SkeletonView();
}

Engine::SkeletonAnimation* DishView::SkeletonView() {
    // The lookup is repeated on each call until a skeleton is found, so the view can be used
    // before its Start.
    if (_skeletonAnimation == nullptr) {
        _skeletonAnimation = GetGameObject().GetComponentInChildren<Engine::SkeletonAnimation>(true);
    }
    return _skeletonAnimation;
}

void DishView::SetSkin(const std::string& skin, bool resetSlots) {
    _currentSkin = skin;
    if (resetSlots) {
        ++_setupPoseResets;
    }
    Engine::SkeletonAnimation* view = SkeletonView();
    if (view != nullptr && view->HasSkeleton()) {
        view->GetSkeleton().SetSkin(skin);
        if (resetSlots) {
            view->GetSkeleton().SetSlotsToSetupPose();
        }
    }
}

FlyComponent* DishView::Fly() {
    if (_flyComponent == nullptr) {
        _flyComponent = GetGameObject().GetComponent<FlyComponent>();
    }
    return _flyComponent;
}

void DishView::Play(const std::string& animation, bool loop) {
    _currentAnimation = animation;
    _loop = loop;
    Engine::SkeletonAnimation* view = SkeletonView();
    // An empty name leaves the skeleton on its current animation, yet it is still recorded and
    // announced to listeners.
    if (view != nullptr && view->HasSkeleton() && !animation.empty()) {
        view->GetSkeleton().SetAnimation(0, animation, loop);
    }
    AnimationPlayed.Invoke(animation);
}

void DishView::ShowRaw(const Dish& /*dish*/) {
    Play(_rawState, false);
}

void DishView::ShowCooked(const Dish& /*dish*/, DishEnum dishType) {
    const auto entry = std::find_if(_animations.begin(), _animations.end(),
                                    [dishType](const DishAnimations& a) { return a.DishType == dishType; });
    // A dish without an entry of its own gets the shared cooked look, with no skin change and no
    // sound.
    if (entry == _animations.end()) {
        Play(_cookedState, false);
        return;
    }
    if (_skinSwitcher) {
        SetSkin(std::string(EnumName(dishType)), false);
    }
    Play(entry->Animation, false);
    if (_dishSound != nullptr) {
        _dishSound->Play();
    }
}

void DishView::ShowBurnt(const Dish& /*dish*/) {
    Play(_burntState, false);
}

void DishView::Hide() {
    Play(_emptyState, false);
    if (_dishSound != nullptr) {
        _dishSound->Reset();
    }
}

void DishView::Send(Engine::Vector3 target, std::function<void()> callback, bool isAutoDelivery,
                    bool isInstantCooking, bool toClient) {
    // Both ways of leaving end in this one step, so the slot's callback runs before the landing
    // listeners are told.
    auto landed = [this, callback = std::move(callback)] {
        if (callback) {
            callback();
        }
        OnAnimationEnded();
    };
    FlyComponent* fly = Fly();
    // Only instant cooking towards another station skips the flight; a dish for a client flies
    // even then, provided there is a FlyComponent.
    if ((!isInstantCooking || toClient) && fly != nullptr) {
        // The flight must start before the look changes below, because it copies the dish's
        // current skin and animation; started later, it would carry the send or empty look.
        fly->FlyToPlate(target, std::move(landed), isAutoDelivery);
    } else {
        landed();
    }
    if (!_sendState.empty()) {
        if (!_sendSkin.empty()) {
            SetSkin(_sendSkin, true);
        }
        Play(_sendState, false);
    } else {
        Play(_emptyState, false);
    }
    if (_dishSound != nullptr) {
        _dishSound->Reset();
    }
}

void DishView::OnAnimationEnded() {
    OnAnimationEndedEvent.Invoke();
    OnAnimationEndedEvent.Clear();
}

}  // namespace Zuzuvidi
