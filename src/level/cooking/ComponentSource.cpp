#include "level/cooking/ComponentSource.h"

#include "level/cooking/FoodSlot.h"
#include "level/cooking/SlotsGroup.h"

namespace Zuzuvidi {

bool ComponentSource::AddToSlot() {
    bool added = false;
    if (_slotsGroup != nullptr) {
        added = _slotsGroup->TryAdd(_foodComponent) != nullptr;
    } else if (_foodSlot != nullptr) {
        added = _foodSlot->Add(_foodComponent, false);
    }
    AddComponentHandler.Invoke(_foodComponent);
    _playedAnimation = _clickState;
    AnimationPlayed.Invoke(_clickState);
    ++_soundsPlayed;
    SoundPlayed.Invoke(_audioClip);
    return added;
}

}  // namespace Zuzuvidi
