/*
 * Looks for a window in the active scene first and the project scene second when none was given,
 * then ties clicks on the Button of the same object to its Show().
 */
#include "services/consent/PrivacyPolicyButton.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "services/consent/PrivacyPolicyHelper.h"

namespace Zuzuvidi {

void PrivacyPolicyButton::Start() {
    if (!_privacyPolicyHelper) {
        _privacyPolicyHelper = GetWorld().ActiveScene().FindObjectOfType<PrivacyPolicyHelper>(true);
    }
    if (!_privacyPolicyHelper) {
        _privacyPolicyHelper = GetWorld().ProjectScene().FindObjectOfType<PrivacyPolicyHelper>(true);
    }
    auto* button = GetGameObject().GetComponent<Engine::Button>();
    if (!button) {
        Engine::Log::Error(Engine::Log::Cat("PrivacyPolicyButton: no button on ", Name()));
        return;
    }
    // The callback captures this, so the subscription is kept in _click for OnDestroy to reset.
    // With no window found, a click does nothing.
    _click = button->AddListener([this] {
        if (_privacyPolicyHelper) {
            _privacyPolicyHelper->Show();
        }
    });
}

}  // namespace Zuzuvidi
