/*
 * Checks for Escape in each LateUpdate and, on a press, calls PrivacyPolicyAccepted() on the
 * PrivacyPolicyHelper of the same object.
 */
#include "services/consent/PrivacyPolicyExitHelper.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "services/consent/PrivacyPolicyHelper.h"

namespace Zuzuvidi {

void PrivacyPolicyExitHelper::Construct(Engine::Container& container) {
    // Input is optional: when the container has none, LateUpdate returns at once.
    _input = container.TryGet<Engine::Input>();
}

void PrivacyPolicyExitHelper::LateUpdate() {
    if (!_input || !_input->GetKeyDown(Engine::Key::Escape)) {
        return;
    }
    if (auto* window = GetGameObject().GetComponent<PrivacyPolicyHelper>()) {
        window->PrivacyPolicyAccepted();
    }
    Engine::Log::Debug(Name());
}

}  // namespace Zuzuvidi
