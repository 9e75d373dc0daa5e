#pragma once
// The burger offer on the map: once restaurant 1 has unlockAfterLvl levels won and the player holds fewer
// than the limit of Cake boosters, it sets up the batch timer, runs the countdowns every frame and opens its
// window by itself when a batch is due at the map's start (unless a map tutorial step is active or another
// window is open: it is the visit's one window that opens by itself, SelfOpeningGate). The window's buttons
// collect the batch, watch an advert for three batches, or open the upgrade confirmation.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "meta/offers/RavavudOzivizBatch.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class WallClock;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi {
class IMapTutorial;
class ProgressManager;
namespace UI {
class IRewardedAds;
}
}  // namespace Zuzuvidi

namespace Zuzuvidi::RavavudOzivizsOffer {

class RavavudOzivizContentWindow;
class UpgradeConfirmWindow;

class RavavudOzivizsController : public Engine::Component {
public:
    static constexpr int RewardInterval = RavavudOzivizBatch::RewardInterval;
    static constexpr int ConstLimit = RavavudOzivizBatch::ConstLimit;
    static constexpr const char* CollectKey = "UI_CollectBurgers";
    static constexpr const char* AdKey = "UI_getBurgersForAd";

    // Set on the scene.
    Engine::Text* rewardCountText = nullptr;
    Engine::Text* timerText = nullptr;
    Engine::Text* currentLevel = nullptr;
    Engine::Text* nextlevel = nullptr;
    Engine::Text* buttonTimerText = nullptr;
    Engine::Text* claimText = nullptr;
    Engine::Text* watchAdText = nullptr;
    Engine::Text* upgradePriceText = nullptr;
    Engine::Button* claimButton = nullptr;
    Engine::Button* upgradeButton = nullptr;
    Engine::Button* watchAdButton = nullptr;
    Engine::Button* closeButton = nullptr;
    RavavudOzivizContentWindow* content = nullptr;
    UpgradeConfirmWindow* confirm = nullptr;
    Engine::Image* progressBar = nullptr;
    std::string progressBarMax;
    Engine::GameObject* timerButton = nullptr;
    const Upgrades* upgrades = nullptr;
    int unlockAfterLvl = 0;

    int Limit() const { return ConstLimit; }
    bool IsEnabled() const { return _isEnabled; }
    // The batch rules once set up; null before.
    const RavavudOzivizBatch* Batch() const { return _batch.get(); }

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Init();
    void Show();
    void ClaimReward();
    void WatchAdForReward();
    void Upgrade();

private:
    void UpdateWindow();

    ProgressManager* _progressManager = nullptr;
    const Engine::WallClock* _clock = nullptr;
    UI::IRewardedAds* _ads = nullptr;
    IOfferAnalytics* _analytics = nullptr;
    Nixa::Localization::LocalizationManager* _texts = nullptr;
    IMapTutorial* _tutorialController = nullptr;
    std::unique_ptr<RavavudOzivizBatch> _batch;
    bool _isEnabled = false;
    bool _openWhenDue = false;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi::RavavudOzivizsOffer
