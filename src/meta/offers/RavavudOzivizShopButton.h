#pragma once
// The burger offer's entry: the stock against the limit, the countdown to the next batch (or "collect" once
// it is due), a lock until restaurant 1 has _unlockAfterLvl levels won, and the button that opens the
// offer's window (hidden while the stock is full). Opening it closes the shop the entry sits in, if any.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/time/DateTime.h"

namespace Engine {
class Button;
class GameObject;
class Text;
class WallClock;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi {
class ProgressManager;
namespace UI {
class BaseWindow;
}
}  // namespace Zuzuvidi

namespace Zuzuvidi::RavavudOzivizsOffer {

class RavavudOzivizsController;

class RavavudOzivizShopButton : public Engine::Component {
public:
    static constexpr const char* LockKey = "ui_ugr_lvl";
    static constexpr const char* CollectKey = "UI_Collect";

    // Set on the scene.
    Engine::Text* timerText = nullptr;
    Engine::Text* amountText = nullptr;
    Engine::Button* getButton = nullptr;
    int _unlockAfterLvl = 0;
    Engine::GameObject* _lock = nullptr;
    Engine::Text* _lockText = nullptr;
    // The shop window the entry sits in; null when it stands on the map itself.
    UI::BaseWindow* _shopWindow = nullptr;

    Engine::Button* BuyButton() const { return getButton; }
    bool IsLocked() const { return _isLock; }

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // Reads the stock, the lock and the next batch's time again.
    void Refresh();

private:
    void ShowStock(int stock);

    ProgressManager* _progressManager = nullptr;
    const Engine::WallClock* _clock = nullptr;
    Nixa::Localization::LocalizationManager* _texts = nullptr;
    RavavudOzivizsController* _controller = nullptr;
    bool _isLock = false;
    int _shownStock = -1;
    Engine::DateTime _nextRewardTime;
    Engine::Subscription _click;
    Engine::Subscription _languageSwitch;
};

}  // namespace Zuzuvidi::RavavudOzivizsOffer
