#pragma once
// The adventure's path map: a picture per adventure life, a progress bar, a point per level and the truck
// marker standing on the next level; its start button opens the briefing of that level. Once the player
// presses play there, a blocker takes every tap while the level loads.

#include <vector>

#include "engine/Event.h"
#include "meta/windows/BaseWindow.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Slider;
}  // namespace Engine

namespace Zuzuvidi {

class AdventureMapPoint;
class IBriefingWindow;
class ProgressManager;
class RestarauntConfig;
class SwitchableImage;
namespace Analytics {
class AnalyticsController;
}

class AdventureMapPopup : public UI::BaseWindow {
public:
    // Set on the scene.
    const RestarauntConfig* _restarauntConfig = nullptr;
    std::vector<SwitchableImage*> lives;
    Engine::Slider* progress = nullptr;
    std::vector<AdventureMapPoint*> points;
    Engine::RectTransform* truck = nullptr;
    Engine::Button* startButton = nullptr;
    Engine::GameObject* raycastblocker = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SetLives(int count);
    void UpdateUI();
    void OpenBriefing();

    int CurrentLevel() const { return _currentlevel; }
    int CurrentLives() const { return _currentLives; }

private:
    void OnBriefingPlayClick();

    int _currentlevel = 0;
    int _currentLives = 0;
    ProgressManager* _progress = nullptr;
    IBriefingWindow* _briefing = nullptr;
    Analytics::AnalyticsController* _analytics = nullptr;
    Engine::Subscription _startClick;
    Engine::Subscription _briefingPlay;
};

}  // namespace Zuzuvidi
