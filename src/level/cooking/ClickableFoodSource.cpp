/*
 * Connects the click event to the source's AddToSlot, whose result is ignored; without a source
 * the tap has no target here.
 */
#include "level/cooking/ClickableFoodSource.h"

#include "engine/GameObject.h"
#include "level/cooking/ComponentSource.h"

namespace Zuzuvidi {

void ClickableFoodSource::WireTarget() {
    if (_foodSource == nullptr) {
        _foodSource = GetGameObject().GetComponent<ComponentSource>();
    }
    if (_foodSource != nullptr) {
        _targetSubscriptions += _clickEvent.Subscribe([this] { _foodSource->AddToSlot(); });
    }
}

}  // namespace Zuzuvidi
