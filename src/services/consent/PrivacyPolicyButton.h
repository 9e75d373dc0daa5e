#pragma once
// A button that reopens the privacy window (from the settings window, for example) so the player can change
// the choice. Without a window given, it finds one in the loaded scenes, hidden ones included.

#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi {

class PrivacyPolicyHelper;

class PrivacyPolicyButton : public Engine::Component {
public:
    explicit PrivacyPolicyButton(PrivacyPolicyHelper* privacyPolicyHelper = nullptr)
        : _privacyPolicyHelper(privacyPolicyHelper) {}

    void Start() override;
    void OnDestroy() override { _click.Reset(); }

private:
    PrivacyPolicyHelper* _privacyPolicyHelper;
    Engine::Subscription _click;
};

}  // namespace Zuzuvidi
