#pragma once
// One tile of the upgrade shop: the item's icon and stars for its level, and a price tag in one of four
// states: locked (the level it unlocks at), price, delivery (a countdown and the fast-delivery price) or
// maximum. Tapping it opens the buy window on the item; the tile then completes what the window paid for
// (the level at once, or a delivery) and finishes a fast delivery. A refresh applies a delivery that has
// arrived, so the new level shows as soon as the shop opens.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Tween.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi {

class DeliveryTimer;
class ProgressManager;
class StarsView;
class UpgradeItemNotify;
class UpgradeShopItem;
namespace Profile {
class DeliveryNote;
}

namespace UI {

class BuyUpgradeWindow;
class IUpgradeAnalytics;
class UpgradeShop;

class UpgradeShopItemView : public Engine::Component {
public:
    enum class State { Locked, Price, Delivery, Maximum };

    Engine::Image* _iconImage = nullptr;
    Engine::Image* _priceTagImage = nullptr;
    Engine::Text* _priceTagText = nullptr;
    Engine::Text* _deliveryPriceTagText = nullptr;
    DeliveryTimer* _deliveryTimer = nullptr;
    std::string _lockSprite, _maxSprite, _regularSprite, _deliverySprite;
    Engine::Button* _buyBtn = nullptr;
    StarsView* _stars = nullptr;
    Engine::GameObject* _recommendedObj = nullptr;
    UpgradeItemNotify* _notify = nullptr;
    // The shop whose recommendation the tile follows (set by the builder).
    UpgradeShop* _shop = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Init(std::shared_ptr<const UpgradeShopItem> upgradeShopItem);
    // Applies every delivery of the item that has arrived; true when one was.
    bool CheckDelivery();
    int GetCurrentLevel();
    void OnClick();

    State GetState() const { return _state; }
    const std::shared_ptr<const UpgradeShopItem>& Item() const { return _shopItem; }
    bool IsRecommended() const;

private:
    void UpdateView();
    void ShowLocked();
    void ShowDelivery(std::shared_ptr<Profile::DeliveryNote> note);
    void ShowMaximum();
    void ShowPrice();
    void OnItemBought(const UpgradeShopItem& item);
    void OnFastDelivery(const UpgradeShopItem& item);
    void OnRecommendationShow(const UpgradeShopItem& item);
    // Raises the item from `fromLevel` and saves, then ReportApplied.
    void ApplyUpgrade(int fromLevel);
    // After a level went up: the analytics of it, a refresh and the upgrade animation.
    void ReportApplied(int fromLevel);
    void SendAppliedEvents(int fromLevel);
    void PlayUpgradeAnimation();
    void SetRecommended(bool on);

    ProgressManager* _progressManager = nullptr;
    BuyUpgradeWindow* _buyUpgradeWindow = nullptr;
    IUpgradeAnalytics* _analytics = nullptr;
    const Nixa::Localization::LocalizationManager* _texts = nullptr;
    std::shared_ptr<const UpgradeShopItem> _shopItem;
    int _currentItemLvl = 0;
    int _currentRestLevel = 1;
    std::shared_ptr<Profile::DeliveryNote> _deliveryNote;
    State _state = State::Locked;
    Engine::Subscriptions _subscriptions;
};

}  // namespace UI
}  // namespace Zuzuvidi
