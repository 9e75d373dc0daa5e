#pragma once
// The popup of the map's lives: while lives are missing it shows the countdown, and a life for Sugar (the
// price as the player reads it) or for a rewarded ad; when full, that they are full and only a close button.
// Not enough Sugar opens the not-enough window; no network opens the ad error window and reports nothing.

#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "engine/Event.h"
#include "meta/map/MapWindows.h"
#include "meta/windows/BaseWindow.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi {
class ResourceStorage;
}

namespace Zuzuvidi::UI {

class IRewardedAds;
class IWindowAnalytics;
class LivesView;
class NotEnoughPopup;
class RewardedAdErrorWindow;

class RefillLivesPopup : public BaseWindow, public IRefillLivesPopup {
public:
    EnumedArray<int, Resource> _lifePrice = EnumedArray<int, Resource>::Create();
    Engine::Button* _cancelButton = nullptr;
    Engine::Button* _buyForSugarBtn = nullptr;
    Engine::Button* _buyForAdsBtn = nullptr;
    Engine::Text* _descriptionText = nullptr;
    Engine::Text* _livesCountText = nullptr;
    Engine::Text* _timer = nullptr;
    Engine::Text* _priceText = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _rewardedLoaded.Reset(); }
    void Update() override;
    void OnDestroy() override;

    void Show(ILivesView& livesView) override;
    using BaseWindow::Show;
    void BuyLifeForSugar();
    void BuyLifeForAds();
    // Whether the popup shows its full face (only the close button).
    bool ShowsFull() const { return _full; }

private:
    void UpdateTexts();
    void UpdateView();
    void Refresh();

    LivesView* _livesView = nullptr;
    ResourceStorage* _storage = nullptr;
    NotEnoughPopup* _notEnoughPopup = nullptr;
    RewardedAdErrorWindow* _errorWindow = nullptr;
    IRewardedAds* _ads = nullptr;
    IWindowAnalytics* _analytics = nullptr;
    Nixa::Localization::LocalizationManager* _texts = nullptr;
    bool _full = false;
    Engine::Subscriptions _clicks;
    Engine::Subscription _rewardedLoaded;
};

}  // namespace Zuzuvidi::UI
