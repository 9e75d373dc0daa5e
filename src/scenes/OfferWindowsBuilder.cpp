/*
 * Creates a separate canvas for the offers and fills it with the burger offer, the sugar offer and
 * the master's help offer. Each is built from a layout in the content, and its fields are pointed
 * at widgets found by path. The windows are not bound in the container: two controllers on the
 * canvas object hold pointers to them instead. Offer analytics are bound first, unless the
 * container already has them.
 */
#include "scenes/OfferWindowsBuilder.h"

#include <string>

#include "engine/Container.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/assists/MastersHelpOffer.h"
#include "meta/offers/OfferAnalytics.h"
#include "meta/offers/OfferController.h"
#include "meta/offers/RavavudOzivizContentWindow.h"
#include "meta/offers/RavavudOzivizShopButton.h"
#include "meta/offers/RavavudOzivizsController.h"
#include "meta/offers/SugarOfferScreen.h"
#include "meta/offers/UpgradeConfirmWindow.h"
#include "meta/windows/WindowLayout.h"
#include "scenes/GameContent.h"
#include "scenes/WindowBuilding.h"
#include "services/analytics/AnalyticsController.h"

namespace Zuzuvidi {
namespace {

using namespace RavavudOzivizsOffer;

// Returns the screen so that the caller can hand it to the offer controller, which is how it is
// reached later.
UI::SugarOfferScreen& BuildSugarOffer(Engine::Scene& scene, Engine::GameObject& canvas,
                                      const GameContent& content) {
    UiWidgets w;
    auto& screen =
        UI::BuildWindow<UI::SugarOfferScreen>(scene, canvas, RequiredWindowLayout(content, SugarOfferLayout),
                                              content.Texts(), "SugarOfferScreen", w);
    // The gift is set from the shared constant SugarOfferGift, so the amount is changed there and
    // not here.
    screen._resources.SetValue(Resource::Sugar, SugarOfferGift);
    screen._adButton = &w.Button("SugarOfferScreen/Panel/Watch");
    screen._amountText = &w.Text("SugarOfferScreen/Panel/Amount");
    return screen;
}

// Built like the sugar offer, but with two ways to pay, an ad or sugar; the price label sits
// inside the sugar button.
UI::MastersHelpOffer& BuildMastersHelpOffer(Engine::Scene& scene, Engine::GameObject& canvas,
                                            const GameContent& content) {
    UiWidgets w;
    auto& offer =
        UI::BuildWindow<UI::MastersHelpOffer>(scene, canvas, RequiredWindowLayout(content, MastersHelpLayout),
                                              content.Texts(), "MastersHelpOffer", w);
    offer._adButton = &w.Button("MastersHelpOffer/Panel/BuyForAd");
    offer._sugarButton = &w.Button("MastersHelpOffer/Panel/BuyForSugar");
    offer._priceText = &w.Text("MastersHelpOffer/Panel/BuyForSugar/Price");
    return offer;
}

// Here one layout holds three roots: the confirm window, the offer's window and the entry on the
// map. It is therefore built once, and the window classes are then put on the roots by name.
void BuildBurgerOffer(Engine::Scene& scene, Engine::GameObject& canvas, const GameContent& content) {
    const UiWidgets w =
        BuildUiLayout(scene, canvas, RequiredWindowLayout(content, BurgerOfferLayout), content.Texts());
    // Made first because both the offer's window and the controller below keep a pointer to it.
    auto& confirm = UI::MakeWindow<UpgradeConfirmWindow>(w, "UpgradeConfirmWindow");
    const std::string confirmPanel = "UpgradeConfirmWindow/Panel/";
    confirm.currentLevel = &w.Text(confirmPanel + "CurrentLevel");
    confirm.nextLevel = &w.Text(confirmPanel + "NextLevel");
    confirm._buyButton = &w.Button(confirmPanel + "Buy");
    confirm._priceText = &w.Text(confirmPanel + "Buy/Price");

    auto& window = UI::MakeWindow<RavavudOzivizContentWindow>(w, "RavavudOzivizWindow");
    window.upgradeConfirmWindow = &confirm;
    const std::string panel = "RavavudOzivizWindow/Panel/";
    // The controller stands on the canvas object, not on the window it drives, so it stays active
    // when the window is hidden below.
    auto& controller = canvas.AddComponent<RavavudOzivizsController>();
    controller.rewardCountText = &w.Text(panel + "Count");
    controller.timerText = &w.Text(panel + "TimerButton/Timer");
    controller.currentLevel = &w.Text(panel + "CurrentLevel");
    controller.nextlevel = &w.Text(panel + "NextLevel");
    controller.claimText = &w.Text(panel + "Claim/Label");
    controller.watchAdText = &w.Text(panel + "WatchAd/Label");
    controller.claimButton = &w.Button(panel + "Claim");
    controller.upgradeButton = &w.Button(panel + "Upgrade");
    controller.watchAdButton = &w.Button(panel + "WatchAd");
    controller.closeButton = &w.Button(panel + "HideButton");
    controller.content = &window;
    controller.confirm = &confirm;
    controller.progressBar = &w.Image(panel + "ProgressFrame/Fill");
    // A sprite address, not a widget, unlike the fields around it.
    controller.progressBarMax = "ui/common/button_green";
    controller.timerButton = &w.Object(panel + "TimerButton");
    // A pointer into the content, not a copy, so the content must outlive this canvas. The unlock
    // level on the next line is taken over as a value.
    controller.upgrades = &content.BurgerOffer();
    controller.unlockAfterLvl = content.BurgerOffer().unlockAfterLvl;
    controller.upgradePriceText = &w.Text(panel + "Upgrade/Price");
    // Both windows start hidden, after their widgets have been wired. The map entry below is left
    // as the layout made it.
    confirm.GetGameObject().SetActive(false);
    window.GetGameObject().SetActive(false);

    // The entry stands on the map until the shop has a place for it.
    auto& entry = w.Object("BurgerEntry").AddComponent<RavavudOzivizShopButton>();
    entry.getButton = &w.Button("BurgerEntry/Get");
    entry.amountText = &w.Text("BurgerEntry/Get/Amount");
    entry.timerText = &w.Text("BurgerEntry/Timer");
    entry._lock = &w.Object("BurgerEntry/Lock");
    entry._lockText = &w.Text("BurgerEntry/Lock/Text");
    // The entry has its own unlock level, shopUnlockAfterLvl, separate from the unlockAfterLvl
    // given to the controller, so the two can differ.
    entry._unlockAfterLvl = content.BurgerOffer().shopUnlockAfterLvl;
}

}  // namespace

// Needs the scene's container to hold an AnalyticsController, unless offer analytics are bound
// already.
void BuildOfferWindows(Engine::Scene& scene, const GameContent& content) {
    auto& container = scene.GetContainer();
    // An implementation bound earlier is kept. Otherwise one is created in the container on top of
    // the analytics controller, and the outer Bind makes it available under the interface.
    if (container.TryGet<IOfferAnalytics>() == nullptr) {
        container.Bind<IOfferAnalytics>(
            container.BindNew<ControllerOfferAnalytics>(container.Get<Analytics::AnalyticsController>()));
    }
    auto& canvas = scene.CreateObject("OffersUI");
    // The offers are sorted as a layer of their own, at order 30, whatever order the scene's other
    // canvases use.
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(30);
    BuildBurgerOffer(scene, canvas, content);
    // Added before the two offers exist, so its pointers are filled in by the lines that follow;
    // both builders return references to windows on this same canvas.
    auto& controller = canvas.AddComponent<UI::OfferController>();
    controller._sugarOffer = &BuildSugarOffer(scene, canvas, content);
    controller._mastersHelpOffer = &BuildMastersHelpOffer(scene, canvas, content);
}

}  // namespace Zuzuvidi
