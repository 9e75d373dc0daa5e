#pragma once
// The lose window of an adventure level: no retry and no paid continue, only the way back to the map, which
// costs an adventure life. It reports the adventure's two failure events.

#include "meta/windows/LoseWindow.h"

namespace Zuzuvidi {

class Level;

class LoseGameWindowAdventure : public UI::LoseWindow {
public:
    void Construct(Engine::Container& container) override;
    void Awake() override;
    // Tracks no advert: there is no continue to offer.
    void OnEnable() override {}
    void OnDestroy() override;

    void SetUpView() override;
    void BackToMenu() override;

private:
    bool _leaving = false;
    Level* _adventureLevel = nullptr;
    UI::IWindowAnalytics* _adventureAnalytics = nullptr;
    Engine::Subscription _continueClick;
};

}  // namespace Zuzuvidi
