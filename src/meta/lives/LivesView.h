#pragma once
// The map's lives widget: the lives count, and the countdown to the next life (mm:ss) or "full" when all five
// are there; its button opens the refill popup. Lives refill on the device's clock: every frame the countdown
// runs on, and at 0 the lives are read again (which grants the life) and the next countdown starts.

#include <string>

#include "common/IInitializable.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "meta/map/MapWindows.h"

namespace Engine {
class Button;
class Text;
class WallClock;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi {
class ProgressManager;
}

namespace Zuzuvidi::UI {

class RefillLivesPopup;

class LivesView : public Engine::Component, public IInitializable, public ILivesView {
public:
    static constexpr int MaxLives = 5;
    static constexpr float SecondsForLife = 30.0f * 60.0f;

    Engine::Text* _livesText = nullptr;
    Engine::Text* _timeText = nullptr;
    Engine::Button* _openRefillLivesBtn = nullptr;

    void Construct(Engine::Container& container) override;
    void Initialize() override;
    // Initialises itself when the scene's list did not.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void CheckLives();
    // The lives last read; before the view's first reading (the map may ask first), the stock now.
    int LivesCount() const override;
    const std::string& TimerText() const { return _timerText; }

private:
    void ShowTimer();
    void SetTimerText(std::string text);

    ProgressManager* _progress = nullptr;
    RefillLivesPopup* _popup = nullptr;
    const Engine::WallClock* _clock = nullptr;
    Nixa::Localization::LocalizationManager* _texts = nullptr;
    int _lives = 0;
    bool _initialized = false;
    bool _isActive = false;
    float _seconds = 0.0f;
    std::string _timerText;
    Engine::Subscription _open;
    Engine::Subscription _languageSwitch;
};

}  // namespace Zuzuvidi::UI
