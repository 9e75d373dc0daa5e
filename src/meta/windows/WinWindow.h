#pragma once
// The window of a won level: the level number of the restaurant's regular count, the berries earned (the
// level's money, its reward and the assistant's bonus, doubled while the masters help) and its Sugar, all
// paid when it opens; a rewarded ad pays the berries twice more; continue (or the back key) goes back to the
// map.

#include "engine/Event.h"
#include "level/outcome/LevelWindows.h"
#include "meta/windows/BaseWindow.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Zuzuvidi {
class AssistEffectHandler;
class Level;
class ProgressManager;
class ResourceStorage;
}  // namespace Zuzuvidi

namespace Zuzuvidi::UI {

class IRewardedAds;
class IWindowAnalytics;
class RewardedAdErrorWindow;
struct LevelWindowEvents;

class WinWindow : public BaseWindow, public IWinWindow {
public:
    // Set on the scene.
    Engine::Text* _lvlMoneyCountText = nullptr;
    Engine::Text* _rewardSugarCountText = nullptr;
    Engine::GameObject* _rewardSugarPanel = nullptr;  // the Sugar text's parent, hidden without Sugar
    Engine::Text* levelNumText = nullptr;
    Engine::Button* continueButton = nullptr;
    Engine::Button* bonusButton = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Show() override;
    void OnBackButtonClick() override { OnContinueButtonClick(); }
    virtual void OnShowAnalytics(int berries);
    virtual void OnContinueButtonClick();
    void OnBonusButtonClick();

    // The berries paid when the window opened.
    int Glimbleberry() const { return glimbleberry; }

private:
    void OnGameRewarded(bool rewarded);
    void RefreshBonusButton();

    int glimbleberry = 0;
    bool _bonusTaken = false;
    bool _leaving = false;
    Level* _level = nullptr;
    AssistEffectHandler* _assist = nullptr;
    ResourceStorage* _storage = nullptr;
    ProgressManager* _progress = nullptr;
    IRewardedAds* _ads = nullptr;
    IWindowAnalytics* _analytics = nullptr;
    RewardedAdErrorWindow* _errorWindow = nullptr;
    LevelWindowEvents* _events = nullptr;
    Engine::Subscription _continueClick;
    Engine::Subscription _bonusClick;
    Engine::Subscription _rewardedLoaded;
};

}  // namespace Zuzuvidi::UI
