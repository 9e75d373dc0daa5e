/*
 * Finds or binds the scene's single gate, and answers from its flag and the window stack; MayOpen
 * changes nothing, so whoever opens reports it through Opened.
 */
#include "meta/offers/SelfOpeningGate.h"

#include "engine/Container.h"
#include "meta/windows/WindowStack.h"

namespace Zuzuvidi::UI {

SelfOpeningGate& SelfOpeningGate::Of(Engine::Container& sceneContainer) {
    if (auto* gate = sceneContainer.TryGet<SelfOpeningGate>()) {
        return *gate;
    }
    return sceneContainer.BindNew<SelfOpeningGate>(WindowStack::Of(sceneContainer));
}

bool SelfOpeningGate::MayOpen() const {
    return !_opened && _windows->Empty();
}

}  // namespace Zuzuvidi::UI
