/*
 * Assembles the upgrade shop's windows and ties buttons and badges elsewhere in the scene to it.
 * BuildUpgradeShop binds the analytics first, makes sure a not-enough window exists, builds the
 * shop and the buy window, and fills the tiles last because they point back at the shop.
 * OpenUpgradeShopOnClick works through the container instead of a reference, so it needs the shop
 * to be bound by the time its opener is constructed. Components get their fields after
 * AddComponent returns and rely on reading them later.
 */
#include "scenes/UpgradeShopBuilder.h"

#include <algorithm>
#include <string>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "meta/map/StarsView.h"
#include "meta/upgrades/BuyUpgradeWindow.h"
#include "meta/upgrades/DeliveryTimer.h"
#include "meta/upgrades/UpgradeAnalytics.h"
#include "meta/upgrades/UpgradeBadges.h"
#include "meta/upgrades/UpgradeShop.h"
#include "meta/upgrades/UpgradeShopItemView.h"
#include "meta/windows/NotEnoughPopup.h"
#include "meta/windows/WindowLayout.h"
#include "scenes/GameContent.h"
#include "scenes/WindowBuilding.h"
#include "scenes/views/UpgradeShopLayoutNeeds.h"
#include "services/analytics/AnalyticsController.h"

namespace Zuzuvidi {

namespace {

StarsView& Stars(const UiWidgets& w, const std::string& path) {
    auto& stars = w.Object(path).AddComponent<StarsView>();
    // Widget names count from 1 while the vector counts from 0, so Star1 becomes _stars[0]. Each
    // entry gets its first pointer only; the second stays null.
    for (int i = 1; i <= 3; ++i) {
        stars._stars.push_back({&w.Object(path + "/Star" + std::to_string(i)), nullptr});
    }
    return stars;
}

UpgradePropertyView& PropertyView(const UiWidgets& w, const std::string& path) {
    auto& view = w.Object(path).AddComponent<UpgradePropertyView>();
    // The order carries the meaning: index 0 is the old value, index 1 the new one.
    view._numLabels = {&w.Text(path + "/Old"), &w.Text(path + "/New")};
    return view;
}

// A button's opener of the shop: finds the scene's shop when it wakes.
class UpgradeShopOpener : public Engine::Component {
public:
    Engine::Button* button = nullptr;
    // Asked at every tap, not once, so one button can open the shop for whichever restaurant is
    // current at that moment.
    std::function<int()> restNum;

    void Construct(Engine::Container& container) override {
        // Optional: a scene without a shop leaves the button doing nothing.
        _shop = container.TryGet<UI::UpgradeShop>();
    }
    void Awake() override {
        // `button` is set only after AddComponent has returned, so the listener depends on Awake
        // running later than that.
        if (button != nullptr && _shop != nullptr) {
            _click = button->AddListener([this] { _shop->ShowRestaraunt(restNum()); });
        }
    }
    // The listener captures this component, so its subscription is let go before the component is
    // gone.
    void OnDestroy() override { _click = {}; }

private:
    UI::UpgradeShop* _shop = nullptr;
    Engine::Subscription _click;
};

}  // namespace

UI::UpgradeShop& BuildUpgradeShop(Engine::Scene& scene, Engine::GameObject& canvasObject,
                                  const GameContent& content) {
    auto& container = scene.GetContainer();
    const TextTable& texts = content.Texts();
    auto& analytics =
        container.BindNew<UI::ControllerUpgradeAnalytics>(container.Get<Analytics::AnalyticsController>());
    // The same object is bound again under its interface, so code asking for either type shares
    // one instance.
    container.Bind<UI::IUpgradeAnalytics>(analytics);
    // Optional: the map's windows bring the shared not-enough window; a map built without them gets one here.
    if (container.TryGet<UI::NotEnoughPopup>() == nullptr) {
        UiWidgets w;
        auto& notEnough = UI::BuildWindow<UI::NotEnoughPopup>(
            scene, canvasObject, RequiredWindowLayout(content, "notenough"), texts, "NotEnoughPopup", w);
        notEnough._shopButton = &w.Button("NotEnoughPopup/Panel/Shop");
        notEnough._cancelButton = &w.Button("NotEnoughPopup/Panel/HideButton");
        // Bound like the map's own window would be, so later lookups find this one.
        container.Bind(notEnough);
    }

    // These widgets are needed again for the tiles further down, so the buy window collects its
    // own in `b`.
    UiWidgets s;
    auto& shop = UI::BuildWindow<UI::UpgradeShop>(
        scene, canvasObject, RequiredWindowLayout(content, "upgradeshop"), texts, "UpgradeShop", s);
    container.Bind(shop);
    // Restaurant n lands at index n - 1. One without content still gets empty entries, which keeps
    // the later ones in place: if 2 is missing, 3 is still at index 2.
    for (int restNum = 1; restNum <= 3; ++restNum) {
        const RestaurantContent* restaurant = content.Restaurant(restNum);
        shop._upgradesLists.push_back(restaurant != nullptr ? restaurant->catalogue.shop : UpgradesList{});
        shop._recommendeds.push_back(restaurant != nullptr ? restaurant->catalogue.recommended
                                                           : RecommendedUpgrades{});
    }

    UiWidgets b;
    auto& buy = UI::BuildWindow<UI::BuyUpgradeWindow>(
        scene, canvasObject, RequiredWindowLayout(content, "buyupgrade"), texts, "BuyUpgradeWindow", b);
    container.Bind(buy);
    const std::string panel = "BuyUpgradeWindow/Panel/";
    buy._itemImage = &b.Image(panel + "Icon");
    buy._stars = &Stars(b, panel + "Stars");
    buy._priceText = &b.Text(panel + "Buy/Price");
    buy._deliveryPriceText = &b.Text(panel + "FastDelivery/Price");
    buy._deliveryTimeText = &b.Text(panel + "DeliveryTime");
    buy._deliveryGroup = &b.Object(panel + "Delivery");
    auto& timer = b.Object(panel + "Delivery/Timer").AddComponent<DeliveryTimer>();
    // The timer component and its text share one widget, so the layout has to make
    // "Delivery/Timer" a text.
    timer._textField = &b.Text(panel + "Delivery/Timer");
    timer._hideOnDisable = true;
    // Starts disabled, as the tiles' timers do, and stays so until other code enables it.
    timer.SetEnabled(false);
    buy._deliveryTimer = &timer;
    buy._speedView = &PropertyView(b, panel + "Speed");
    buy._slotsView = &PropertyView(b, panel + "Slots");
    buy._costView = &PropertyView(b, panel + "Cost");
    buy._buyBtn = &b.Button(panel + "Buy");
    buy._fastDeliveryBtn = &b.Button(panel + "FastDelivery");

    // Tile paths count from 1 and the views are appended in that order, so tile 1 is
    // _shopItemViews[0]. The map tutorial copies its buttons in the same order and points at them
    // by index, so reordering here moves its targets.
    for (int i = 1; i <= Views::UpgradeShopTiles; ++i) {
        const std::string path = Views::UpgradeShopTilePath(i);
        auto& tile = s.Object(path).AddComponent<UI::UpgradeShopItemView>();
        tile._shop = &shop;
        tile._iconImage = &s.Image(path + "/Icon");
        tile._priceTagImage = &s.Image(path + "/PriceTag");
        tile._priceTagText = &s.Text(path + "/PriceTag/Price");
        tile._deliveryPriceTagText = &s.Text(path + "/DeliveryPrice");
        auto& tileTimer = s.Object(path + "/Timer").AddComponent<DeliveryTimer>();
        tileTimer._textField = &s.Text(path + "/Timer");
        tileTimer.SetEnabled(false);
        tile._deliveryTimer = &tileTimer;
        // The tag pictures are named here, not in the layout, because one image switches between
        // them.
        tile._lockSprite = "ui/upgrades/tag_lock";
        tile._maxSprite = "ui/upgrades/tag_max";
        tile._regularSprite = "ui/upgrades/tag_regular";
        tile._deliverySprite = "ui/upgrades/tag_delivery";
        // The tile's root widget is itself the button, so the layout must declare it as one.
        tile._buyBtn = &s.Button(path);
        tile._stars = &Stars(s, path + "/Stars");
        tile._recommendedObj = &s.Object(path + "/Recommended");
        // The component sits on the tile and the mark is a child, so hiding the mark leaves the
        // component's own object active.
        auto& notify = s.Object(path).AddComponent<UpgradeItemNotify>();
        notify._image = &s.Object(path + "/Notify");
        tile._notify = &notify;
        shop._shopItemViews.push_back(&tile);
    }
    return shop;
}

void OpenUpgradeShopOnClick(Engine::Button& button, std::function<int()> restNum) {
    auto& opener = button.GetGameObject().AddComponent<UpgradeShopOpener>();
    opener.button = &button;
    opener.restNum = std::move(restNum);
}

void AddNewUpgradeBadge(Engine::Button& button, Engine::GameObject& badge, int restNum,
                        const UpgradeCatalogue& catalogue) {
    auto& notification = button.GetGameObject().AddComponent<NewUpgradeNotification>();
    notification._restNum = restNum;
    notification._resetBtn = &button;
    notification._image = &badge;
    for (const auto& item : catalogue.shop.UpgradeItems()) {
        // Zero or less names no unlock level, so such an item adds nothing to the badge's list.
        if (item->UnlockAfterLvl() > 0) {
            notification._levels.push_back(item->UnlockAfterLvl());
        }
    }
    // std::unique removes only neighbouring duplicates, so the sort has to come first: 5, 3, 5
    // becomes 3, 5, 5 and then 3, 5.
    std::sort(notification._levels.begin(), notification._levels.end());
    notification._levels.erase(std::unique(notification._levels.begin(), notification._levels.end()),
                               notification._levels.end());
}

}  // namespace Zuzuvidi
