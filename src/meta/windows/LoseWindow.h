#pragma once
// The window of a lost level: the money earned, the goal reached against the target, and the choices:
// continue for Sugar (priced per restaurant) or for a rewarded ad, both giving the level its bonus time or
// clients again (shown as "+" and the amount), retry (the map reopens the briefing), or close (back to the
// map).

#include <string>
#include <vector>

#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "engine/Event.h"
#include "level/outcome/LevelWindows.h"
#include "meta/windows/BaseWindow.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi {
class Level;
class ResourceStorage;
}  // namespace Zuzuvidi

namespace Zuzuvidi::UI {

class IRewardedAds;
class IWindowAnalytics;
class RewardedAdErrorWindow;

class LoseWindow : public BaseWindow, public ILoseWindow {
public:
    // Set on the scene.
    std::vector<int> _continuePrice;  // Sugar for one continue, by restaurant number - 1
    Engine::Image* goalFill = nullptr;
    Engine::Text* goalText = nullptr;
    Engine::Image* goalIcon = nullptr;
    EnumedArray<std::string, LevelGoals> goalsSprites = EnumedArray<std::string, LevelGoals>::Create();
    Engine::Text* moneyText = nullptr;
    Engine::Button* retryButton = nullptr;
    Engine::Button* continueButton = nullptr;
    Engine::Button* continueForAdButton = nullptr;
    Engine::Button* closeButton = nullptr;
    std::vector<Engine::Text*> _continueBonus;
    std::vector<Engine::Image*> _imageToChangeList;
    std::string _peopleSprite;
    std::string _timerSprite;
    Engine::Text* _continuePriceText = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetCurrentGoalCount(int count) override { _count = static_cast<float>(count); }
    void Show() override;
    void OnBackButtonClick() override { BackToMenu(); }
    virtual void SetUpView();
    virtual void BackToMenu();
    void Restart();
    void ContinueForSugar();
    void ContinueForAdClick();

    // The Sugar one continue costs in this restaurant (0 when the scene sets none).
    int ContinuePrice() const;
    float CurrentGoalCount() const { return _count; }

private:
    void Continue();
    void RefreshAdButton();
    std::string LevelSuffix() const;

    float _count = 0.0f;
    float _goal = 0.0f;
    bool _leaving = false;
    Level* _level = nullptr;
    ResourceStorage* _storage = nullptr;
    IRewardedAds* _ads = nullptr;
    IWindowAnalytics* _analytics = nullptr;
    RewardedAdErrorWindow* _errorWindow = nullptr;
    Nixa::Localization::LocalizationManager* _texts = nullptr;
    Engine::Subscriptions _clicks;
    Engine::Subscription _rewardedLoaded;
};

}  // namespace Zuzuvidi::UI
