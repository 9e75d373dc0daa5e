#pragma once
// The window that buys an item's next level. Two faces: purchase (the price and the buy button) and, while
// the item is on its way, fast delivery (the fast-delivery price, the buy-now button and the countdown,
// which closes the window when the delivery arrives). It pays; the item's tile (BuyUpgradeHandler,
// BuyFastDeliveryHandler) does what follows. Not enough currency keeps it open and shows NotEnoughPopup.

#include <memory>

#include "engine/Event.h"
#include "meta/windows/BaseWindow.h"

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

class DeliveryTimer;
class ResourceStorage;
class StarsView;
class UpgradePropertyView;
class UpgradeShopItem;
namespace Profile {
class DeliveryNote;
}

namespace UI {

class IUpgradeAnalytics;
class NotEnoughPopup;

class BuyUpgradeWindow : public BaseWindow {
public:
    Engine::Event<const UpgradeShopItem&> BuyUpgradeHandler;
    Engine::Event<const UpgradeShopItem&> BuyFastDeliveryHandler;
    Engine::Event<const UpgradeShopItem&> NotEnoughMoneyHandler;

    Engine::Image* _itemImage = nullptr;
    StarsView* _stars = nullptr;
    Engine::Text* _priceText = nullptr;
    Engine::Text* _deliveryPriceText = nullptr;
    Engine::Text* _deliveryTimeText = nullptr;
    DeliveryTimer* _deliveryTimer = nullptr;
    // Shown on the fast-delivery face only: the countdown and its label.
    Engine::GameObject* _deliveryGroup = nullptr;
    UpgradePropertyView* _speedView = nullptr;
    UpgradePropertyView* _slotsView = nullptr;
    UpgradePropertyView* _costView = nullptr;
    Engine::Button* _buyBtn = nullptr;
    Engine::Button* _fastDeliveryBtn = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDisable() override;
    void OnBackButtonClick() override;

    void Show(std::shared_ptr<const UpgradeShopItem> shopItem, int currentLvl,
              std::shared_ptr<Profile::DeliveryNote> deliveryNote, int restLevel);
    using BaseWindow::Show;
    void Hide() override;
    void BuyUpgrade();
    void BuyFastDelivery();
    void LogCloseEvent();

    Engine::Button* BuyBtn() const { return _buyBtn; }
    Engine::Button* FastDeliveryBtn() const { return _fastDeliveryBtn; }
    bool IsDelivery() const { return _isDelivery; }

private:
    ResourceStorage* _resourceStorage = nullptr;
    const Engine::WallClock* _clock = nullptr;
    NotEnoughPopup* _notEnoughPopup = nullptr;
    IUpgradeAnalytics* _analytics = nullptr;
    const Nixa::Localization::LocalizationManager* _texts = nullptr;
    std::shared_ptr<const UpgradeShopItem> _shopItem;
    int _itemLevel = 0;
    bool _isDelivery = false;
    int _restLevel = 1;
    bool _isButtonsSubscribed = false;
    Engine::Subscriptions _clicks;
};

}  // namespace UI
}  // namespace Zuzuvidi
