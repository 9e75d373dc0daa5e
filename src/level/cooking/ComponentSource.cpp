/*
 * AddToSlot offers the component to its target, then tells listeners and plays the tap feedback
 * whether or not it was taken.
 */
#include "level/cooking/ComponentSource.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/skeleton/SkeletonComponents.h"

#include "level/LevelEvents.h"
#include "level/cooking/FoodSlot.h"
#include "level/cooking/SlotsGroup.h"

namespace Zuzuvidi {

void ComponentSource::Construct(Engine::Container& container) {
    _events = &container.Get<LevelEvents>();
}

void ComponentSource::Start() {
    _animation = GetGameObject().GetComponentInChildren<Engine::SkeletonAnimation>(true);
    if (_audioSource == nullptr) {
        _audioSource = GetGameObject().GetComponent<Engine::AudioSource>();
    }
}

bool ComponentSource::AddToSlot() {
    bool added = false;
    // A station takes precedence: the single slot is tried only when no station is set, not when
    // the station refuses.
    if (_slotsGroup != nullptr) {
        added = _slotsGroup->TryAdd(_foodComponent) != nullptr;
    } else if (_foodSlot != nullptr) {
        added = _foodSlot->Add(_foodComponent, false);
    }
    _events->AddComponentHandler.Invoke(_foodComponent);
    // Recorded before the skeleton check, so this name and the sound count below change on a tap
    // even without a skeleton or audio source.
    _playedAnimation = _clickState;
    if (_animation != nullptr && _animation->HasSkeleton() && !_clickState.empty()) {
        _animation->GetSkeleton().SetAnimation(0, _clickState, false);
    }
    ++_soundsPlayed;
    if (_audioSource != nullptr) {
        _audioSource->Play();
    }
    return added;
}

}  // namespace Zuzuvidi
