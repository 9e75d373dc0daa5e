#pragma once
// The burger offer's window. The back key closes it like a claim (OnCloseByEscEvent collects a ready batch),
// except while the upgrade confirmation is open or when the window has no hide button.

#include "engine/Event.h"
#include "meta/windows/BaseWindow.h"

namespace Zuzuvidi::RavavudOzivizsOffer {

class UpgradeConfirmWindow;

class RavavudOzivizContentWindow : public UI::BaseWindow {
public:
    Engine::Event<> OnCloseByEscEvent;

    UpgradeConfirmWindow* upgradeConfirmWindow = nullptr;

    void OnBackButtonClick() override;
};

}  // namespace Zuzuvidi::RavavudOzivizsOffer
