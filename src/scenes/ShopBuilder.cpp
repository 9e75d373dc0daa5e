#include "scenes/ShopBuilder.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "common/EnumTraits.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "meta/analytics/WebboraAnalytics.h"
#include "meta/flying/FlyingIconsShop.h"
#include "meta/shop/BoosterProductView.h"
#include "meta/shop/BoosterStockView.h"
#include "meta/shop/BuyForRewardBtn.h"
#include "meta/shop/OpenShopBtn.h"
#include "meta/shop/PackProductViews.h"
#include "meta/shop/RewardedShop.h"
#include "meta/shop/ShopCatalogue.h"
#include "meta/shop/ShopNotify.h"
#include "meta/shop/ShopWindow.h"
#include "meta/windows/BoosterButton.h"
#include "meta/windows/NotEnoughPopup.h"
#include "meta/windows/WindowLayout.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"
#include "progress/resources/ResourceView.h"
#include "scenes/FlightSound.h"
#include "scenes/GameContent.h"
#include "scenes/WindowBuilding.h"
#include "scenes/views/ShopLayoutNeeds.h"
#include "services/ads/KorvaneAdsController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi {
namespace {

// A booster pack's lock: it opens when as many levels of restaurant 1 are won as the briefing's booster
// button needs (the cake, which the level offers from the start, never locks), and its name in the purchase
// event.
struct BoosterCard {
    Boosters booster;
    int unlockAfterLvl;
    const char* analyticsName;
};
constexpr BoosterCard BoosterCards[] = {{Boosters::InstantCooking, 3, "instant_cooking"},
                                        {Boosters::BurnProtection, 5, "burn_protection"},
                                        {Boosters::BonusMoney, 7, "berry_multiplier"},
                                        {Boosters::AutoDelivery, 9, "auto_delivery"},
                                        {Boosters::Cake, 0, "cake"}};

const BoosterCard& CardOf(Boosters booster) {
    for (const BoosterCard& card : BoosterCards) {
        if (card.booster == booster) {
            return card;
        }
    }
    throw std::logic_error("Shop: no booster card for " + std::string(EnumName(booster)));
}

Shop::ShopServices Services(Engine::Container& container, UI::NotEnoughPopup& notEnough,
                            UI::BaseWindow& notice) {
    Shop::ShopServices services;
    services.progress = &container.Get<ProgressManager>();
    services.storage = &container.Get<ResourceStorage>();
    services.texts = &container.Get<Nixa::Localization::LocalizationManager>();
    services.showNotEnough = [&notEnough] { notEnough.Show("", ""); };
    services.showNotAvailable = [&notice] { notice.Show(); };
    auto& analytics = container.Get<Analytics::AnalyticsController>();
    services.logUiElementClicked = [&analytics](const std::string& element, const std::string& type) {
        analytics.LogUiElementClicked(element, type);
    };
    // Optional: a run without an advertising controller has no adverts to turn off.
    if (auto* ads = container.TryGet<KorvaneAdsController>()) {
        services.disableAds = [ads] { ads->DisableAds(); };
    }
    return services;
}

// What the builder gathers for the products paid with adverts while it attaches the cards.
struct AdvertCards {
    Shop::RewardedShop* rewarded = nullptr;
    UI::ShopWindow* shop = nullptr;
    bool sounds = false;  // only with a sound device
};

// Flight timing shared by the shop's icons.
constexpr float FlightSeconds = 0.8f;
constexpr float ArcHeight = 1.2f;  // hundreds of canvas units

// The flight of a product's icons from its card to what they fill, when the layout has one for it.
FlyingIconsShop* AttachFlight(const UiWidgets& w, const std::string& card, const Shop::Product& product,
                              bool sounds) {
    const std::string path = std::string(Views::ShopFlightsPath) + "/" + product.Name();
    if (!w.Has(path)) {
        return nullptr;
    }
    Engine::GameObject& group = w.Object(path);
    auto& flight = group.AddComponent<FlyingIconsShop>();
    flight._duration = FlightSeconds;
    flight._height = ArcHeight;
    for (const auto& icon : group.Children()) {
        flight._icons.push_back(icon.get());
        flight._finishPoints.push_back(&w.Object(Views::ShopFlightFinish(card, icon->Name())));
    }
    if (sounds) {
        flight._spawnSound = &AddFlightSound(group, FlightSpawnClip);
        flight._goalSound = &AddFlightSound(group, FlightLandClip);
    }
    return &flight;
}

std::function<void()> PlayFlight(FlyingIconsShop* flight) {
    if (flight == nullptr) {
        return {};
    }
    return [flight] { flight->ShowIcons(); };
}

std::string NotifyId(const Shop::Product& product) {
    return "shop_" + product.Name();
}

// A currency pack paid with adverts: its contents, and an advert button with the bar, the countdown and a dot
// on the card and one on its page's tab.
void AttachAdvertCard(const UiWidgets& w, const std::string& card, int page, Shop::ResourcesProduct& pack,
                      AdvertCards& adverts) {
    auto& view = w.Object(card).AddComponent<UI::ResourcePackProductView>();
    view._booster = &pack;
    view._countText = &w.Text(card + "/Count");

    auto& cardDot = w.Object(card).AddComponent<UI::ShopNotify>();
    cardDot._iD = NotifyId(pack);
    cardDot._image = &w.Object(card + "/Notify");
    cardDot._resetBtn = &w.Button(card + "/Buy");
    const std::string tab = Views::ShopTabPath(page);
    auto& tabDot = w.Object(tab).AddComponent<UI::ShopNotify>();
    tabDot._iD = NotifyId(pack);
    tabDot._image = &w.Object(tab + "/Notify");
    adverts.shop->_notifies[static_cast<std::size_t>(page)].push_back(&tabDot);

    auto& button = w.Object(card + "/Buy").AddComponent<Shop::BuyForRewardBtn>();
    button._rewardedProduct = &pack;
    button._textField = &w.Text(card + "/Timer");
    button._bar = &w.Object(card + "/Bar");
    button._barImage = &w.Image(card + "/Bar/Fill");
    button._barText = &w.Text(card + "/Bar/Text");
    button._shopNotifies = {&cardDot, &tabDot};
    button._flyingIcons = PlayFlight(AttachFlight(w, card, pack, adverts.sounds));
    adverts.rewarded->_rewardedProducts.push_back(&pack);
    adverts.rewarded->_iinitializables.push_back(&button);
}

void AttachCard(const UiWidgets& w, const std::string& card, int page, Shop::Product& product,
                AdvertCards& adverts) {
    if (auto* booster = dynamic_cast<Shop::BoosterProduct*>(&product)) {
        auto& view = w.Object(card).AddComponent<UI::BoosterProductView>();
        const BoosterCard& look = CardOf(booster->Booster);
        view._booster = booster;
        view._priceText = &w.Text(card + "/Buy/Price");
        view._countText = &w.Text(card + "/Count");
        view._freeLabel = &w.Object(card + "/Free");
        view._buyButton = &w.Button(card + "/Buy");
        view._unlockAfterLvl = look.unlockAfterLvl;
        view._lock = &w.Object(card + "/Lock");
        view._lockText = &w.Text(card + "/Lock/Text");
        view._currentBonusNameString = look.analyticsName;
        // The card shows the player's stock of the booster, counted again as a pack is granted.
        auto& stock = w.Object(card + "/Stock").AddComponent<UI::BoosterStockView>();
        stock._booster = booster->Booster;
        stock._countText = &w.Text(card + "/Stock/Text");
        view._flyingIcons = [&stock, flight = PlayFlight(AttachFlight(w, card, product, adverts.sounds))] {
            stock.Refresh();
            if (flight) {
                flight();
            }
        };
        return;
    }
    if (auto* mega = dynamic_cast<Shop::MegaPackProduct*>(&product)) {
        auto& view = w.Object(card).AddComponent<UI::MegaPackProductView>();
        view._product = mega;
        view._priceText = &w.Text(card + "/Buy/Price");
        view._countText = &w.Text(card + "/Count");
        view._freeLabel = &w.Object(card + "/Free");
        view._buyButton = &w.Button(card + "/Buy");
        for (Boosters booster : AllValues<Boosters>()) {
            view._boosterCountTexts.SetValue(
                booster, &w.Text(card + "/Boosters/" + std::string(EnumName(booster)) + "/Count"));
        }
        view.watchForAdText = &w.Object(card + "/WatchForAd");
        // The line that promises no more adverts shows only on packs that turn them off.
        if (w.Has(card + "/NoAds")) {
            w.Object(card + "/NoAds").SetActive(mega->disableAds);
        }
        return;
    }
    if (auto* pack = dynamic_cast<Shop::ResourcesProduct*>(&product)) {
        if (dynamic_cast<const Shop::RewardVideoBuyer*>(&pack->GetBuyer()) != nullptr) {
            AttachAdvertCard(w, card, page, *pack, adverts);
            return;
        }
        auto& view = w.Object(card).AddComponent<UI::ResourcePackProductView>();
        view._booster = pack;
        view._countText = &w.Text(card + "/Count");
        view._priceText = &w.Text(card + "/Buy/Price");
        view._freeLabel = &w.Object(card + "/Free");
        view._buyButton = &w.Button(card + "/Buy");
        view._flyingIcons = PlayFlight(AttachFlight(w, card, product, adverts.sounds));
        return;
    }
    throw std::logic_error("Shop: no card for product '" + product.Name() + "'");
}

// Tells the portal page each time the shop opens from closed.
class ShopOpenedReport : public Engine::Component {
public:
    UI::ShopWindow* shop = nullptr;

    void Construct(Engine::Container& container) override {
        // Optional: a session without the portal's analytics (a bare test scene) has nobody to tell.
        _portal = container.TryGet<WebboraAnalytics>();
    }
    void Awake() override {
        if (_portal != nullptr && shop != nullptr) {
            _opened = shop->OpenDonateShopHandler.Subscribe([this] { _portal->ShopOpened(); });
        }
    }
    void OnDestroy() override { _opened.Reset(); }

private:
    WebboraAnalytics* _portal = nullptr;
    Engine::Subscription _opened;
};

// A booster button with none left opens the shop over the briefing; when the shop closes, the briefing's
// buttons count what the player owns again, so a pack just bought can be chosen at once.
class BriefingBoostersRecount : public Engine::Component {
public:
    UI::ShopWindow* shop = nullptr;

    void Awake() override {
        if (shop != nullptr) {
            _closed = shop->CloseHandler.Subscribe([this] { Recount(); });
        }
    }
    void OnDestroy() override { _closed.Reset(); }

private:
    void Recount() const {
        for (UI::BoosterButton* button : GetScene().FindObjectsOfType<UI::BoosterButton>(true)) {
            if (!button->IsLocked() && !button->IsActive()) {
                button->CheckCount();
            }
        }
    }

    Engine::Subscription _closed;
};

UI::OpenShopBtn& OpenShopOn(Engine::Button& button, UI::ShopWindow& shop, int page) {
    auto& opener = button.GetGameObject().AddComponent<UI::OpenShopBtn>();
    opener._button = &button;
    opener._shopWindow = &shop;
    opener._pageNum = page;
    return opener;
}

}  // namespace

UI::ShopWindow& BuildShop(Engine::Scene& scene, Engine::GameObject& canvasObject, const GameContent& content,
                          UI::NotEnoughPopup& notEnough, bool sounds) {
    auto& container = scene.GetContainer();
    const TextTable& texts = content.Texts();

    UiWidgets n;
    auto& notice = UI::BuildWindow<UI::BaseWindow>(scene, canvasObject,
                                                   RequiredWindowLayout(content, Views::ShopNoticeLayout),
                                                   texts, "ShopNoticeWindow", n);

    auto& catalogue = scene.CreateObject("ShopProducts")
                          .AddComponent<Shop::ShopCatalogue>(content.NewProductList(),
                                                             Services(container, notEnough, notice));

    const UiLayout& layout = RequiredWindowLayout(content, Views::ShopLayout);
    UiWidgets w;
    auto& shop = UI::BuildWindow<UI::ShopWindow>(scene, canvasObject, layout, texts, "ShopWindow", w);
    container.Bind(shop);
    container.Bind<UI::IBoosterShop>(shop);
    catalogue.GetGameObject().AddComponent<ShopOpenedReport>().shop = &shop;
    catalogue.GetGameObject().AddComponent<BriefingBoostersRecount>().shop = &shop;
    for (int page = 0; page < UI::ShopWindow::PageCount; ++page) {
        shop._pages[static_cast<std::size_t>(page)].push_back(&w.Object(Views::ShopPagePath(page)));
        // The tab's selected look shows and hides with its page.
        shop._pages[static_cast<std::size_t>(page)].push_back(
            &w.Object(Views::ShopTabPath(page) + "/Selected"));
        shop.TabButtons.push_back(&w.Button(Views::ShopTabPath(page)));
    }
    container.BindNew<Shop::RewardedShopEvents>();
    // The shop's own counters, which the currency packs' icons fly to.
    for (Resource resource : AllValues<Resource>()) {
        auto& counter = w.Object(Views::ShopWalletPath(resource)).AddComponent<ResourceView>(resource);
        counter.SetTextLabel(&w.Text(Views::ShopWalletPath(resource) + "/Text"));
    }
    AdvertCards adverts{&catalogue.GetGameObject().AddComponent<Shop::RewardedShop>(), &shop, sounds};
    for (const auto& product : catalogue.Products().Products) {
        const int page = Views::ShopPageOf(layout, product->Name());
        if (page < 0) {
            throw std::logic_error("Shop: layouts/shop.json has no card for product '" + product->Name() +
                                   "'");
        }
        AttachCard(w, Views::ShopPagePath(page) + "/" + product->Name(), page, *product, adverts);
    }

    // Not enough currency: the popup's shop button leads to the currency page.
    if (notEnough._shopButton != nullptr) {
        notEnough._shopButton->GetGameObject().SetActive(true);
        OpenShopOn(*notEnough._shopButton, shop, UI::ShopWindow::CurrencyPage);
    }

    const auto button =
        BuildUiLayout(scene, canvasObject, RequiredWindowLayout(content, Views::ShopButtonLayout), texts);
    OpenShopOn(button.Button(Views::ShopButtonWidget), shop, UI::ShopWindow::SetsPage);
    // The button's dot: a product paid with adverts is available again and the player has not looked yet.
    auto& dot = button.Object(Views::ShopButtonWidget).AddComponent<UI::ShopBtnNotify>();
    dot._image = &button.Object(std::string(Views::ShopButtonWidget) + "/Notify");
    dot._shopWindow = &shop;
    for (Shop::Product* product : adverts.rewarded->_rewardedProducts) {
        dot._rewardedProducts.push_back(product);
        dot._notifyKeys.push_back(NotifyId(*product));
    }
    return shop;
}

}  // namespace Zuzuvidi
