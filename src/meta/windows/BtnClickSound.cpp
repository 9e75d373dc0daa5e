/*
 * Start subscribes to the button on the same object, and each tap is passed to the shared UISounds
 * until OnDestroy drops the subscription.
 */
#include "meta/windows/BtnClickSound.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "meta/windows/UISounds.h"

namespace Zuzuvidi::UI {

void BtnClickSound::Construct(Engine::Container& container) {
    _uISounds = &container.Get<UISounds>();
}

void BtnClickSound::Start() {
    auto* button = GetGameObject().GetComponent<Engine::Button>();
    // A missing button is logged and leaves the component idle.
    if (button == nullptr) {
        Engine::Log::Error("BtnClickSound: " + GetGameObject().Name() + " has no button");
        return;
    }
    _click = button->AddListener([this] { _uISounds->OnClick(); });
}

}  // namespace Zuzuvidi::UI
