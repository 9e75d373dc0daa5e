#pragma once
// One pre-game booster on the briefing: locked before a level of restaurant 1 (or at one level of the later
// restaurants), showing how many the player owns, a buy mark when none (a tap then opens the shop), and a
// check mark while selected. A tap toggles the booster on the same object, which arms or disarms it for the
// coming level.

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Zuzuvidi {
class BaseBooster;
class RestarauntConfig;
}  // namespace Zuzuvidi

namespace Zuzuvidi::UI {

class IBoosterShop;

class BoosterButton : public Engine::Component {
public:
    // Set on the scene.
    int _levelNum = 0;  // restaurant 1: locked before this level, counted from 1
    bool _lockOnSpecificLevel = false;
    int _levelNumLock = 0;  // restaurants 2 and up: locked at this level index
    Engine::Button* button = nullptr;
    Engine::Image* _backImage = nullptr;
    Engine::Image* _iconImage = nullptr;
    std::array<std::string, 3> _backSprites;  // normal, locked, selected
    std::array<std::string, 2> _iconSprites;  // normal, locked
    Engine::Text* _counterText = nullptr;
    Engine::Text* _unlockAfterText = nullptr;
    Engine::GameObject* _counter = nullptr;
    Engine::GameObject* _buyIcon = nullptr;
    Engine::GameObject* _checkIcon = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

    void SetInfo(const RestarauntConfig& config, int lvlNum);
    void DisableBooster();
    void OnClick();
    void CheckCount();

    bool IsActive() const { return _isActive; }
    bool IsLocked() const { return _isLocked; }
    const std::string& UnlockText() const;
    const std::string& CurrentBoosterName() const { return _currentBoosterName; }

private:
    void SetLocked(bool isLocked, bool lockedOnThisLevel);
    void SetSelected(bool isSelected);

    BaseBooster* _booster = nullptr;
    IBoosterShop* _shop = nullptr;
    int _count = 0;
    bool _isActive = false;
    bool _isLocked = false;
    std::string _unlockText;
    std::string _currentBoosterName;
    Engine::Subscription _click;
};

}  // namespace Zuzuvidi::UI
