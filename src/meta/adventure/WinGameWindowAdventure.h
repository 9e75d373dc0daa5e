#pragma once
// The win window of an adventure level: it pays like every win window but reports the adventure's own
// analytics, and after the run's last level its continue opens the final prize instead of leaving.

#include "meta/windows/WinWindow.h"

namespace Zuzuvidi {

class Level;
class WinAdventurePopup;

class WinGameWindowAdventure : public UI::WinWindow {
public:
    void Construct(Engine::Container& container) override;

    void OnShowAnalytics(int berries) override;
    void OnContinueButtonClick() override;

private:
    Level* _adventureLevel = nullptr;
    UI::IWindowAnalytics* _adventureAnalytics = nullptr;
    WinAdventurePopup* _prizePopup = nullptr;
};

}  // namespace Zuzuvidi
