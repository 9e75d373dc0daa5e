#pragma once
// The privacy window reopened over the map: its helper shows and hides it, and this puts it on the scene's
// window stack meanwhile, so it is drawn over the settings window and alone answers the back key, which
// accepts as it does on the first start.

#include "engine/Event.h"
#include "meta/windows/BaseWindow.h"

namespace Zuzuvidi {
class PrivacyPolicyHelper;
}

namespace Zuzuvidi::UI {

class PrivacyWindow : public BaseWindow {
public:
    explicit PrivacyWindow(PrivacyPolicyHelper& helper) : _helper(helper) {}

    void Construct(Engine::Container& container) override;
    void OnDestroy() override;
    void OnBackButtonClick() override;

private:
    PrivacyPolicyHelper& _helper;
    Engine::Subscriptions _helperEvents;
};

}  // namespace Zuzuvidi::UI
