/*
 * Turns the tutorial layout into live components for the level and map scenes. Both public
 * builders go through the Build template, which creates the canvas, puts the controller on it,
 * copies in the configs and fills the pointers between controller and views. Each builder then
 * adds what its own scene has: framing targets and areas to keep clear in a level, shop tiles on
 * the map. The controller holds plain pointers and closures over scene objects, so clients, panels
 * and the shop have to exist before their builder is called.
 */
#include "scenes/TutorialBuilder.h"

#include <stdexcept>

#include "common/EnumTraits.h"
#include "engine/Container.h"
#include "engine/Scene.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/outcome/CakeButton.h"
#include "meta/tutorial/MapTutorialController.h"
#include "meta/tutorial/TutorialButtons.h"
#include "meta/tutorial/TutorialCircle.h"
#include "meta/tutorial/TutorialEvents.h"
#include "meta/tutorial/TutorialTextPanel.h"
#include "meta/upgrades/UpgradeShop.h"
#include "meta/upgrades/UpgradeShopItemView.h"
#include "meta/windows/BaseWindow.h"
#include "progress/ProgressManager.h"
#include "scenes/GameContent.h"
#include "scenes/views/WorldViews.h"
#include "services/localization/LocalizationManager.h"
#include "services/ui/UiLayoutBuilder.h"

namespace Zuzuvidi {
namespace {

using namespace Tutorial;

// Both prefixes end in a slash, because widget names are appended directly. The same paths are
// spelled out again in TutorialLayoutNeeds, so a renamed widget has to change in both places.
constexpr const char* Root = "Tutorial/";
constexpr const char* Panel = "Tutorial/TextParent/Panel/";

// The overlay and its parts on the controller; the controller is on the overlay's canvas object, which
// stays active (only the parts below it show and hide).
template <typename Controller>
Controller& Build(Engine::Scene& scene, const GameContent& content, int sortingOrder,
                  const std::vector<TutorialConfigData>& tutorials, int onlyRestaurant) {
    // onlyRestaurant: that restaurant's tutorials; -1 all of them; 0 none.
    const UiLayout* layout = content.Layout("tutorial");
    // Tested before anything is created or bound, so a failed build leaves the scene as it was.
    if (layout == nullptr) {
        throw std::logic_error("Tutorial: no layouts/tutorial.json in the content");
    }
    auto& container = scene.GetContainer();
    container.BindNew<TutorialEvents>();
    auto* localization = &container.Get<Nixa::Localization::LocalizationManager>();
    // Captures the manager's pointer by value: the copies kept by the controller and the text
    // panel outlive this function, so the manager must outlive both.
    const auto localize = [localization](const std::string& key) { return localization->GetString(key); };

    auto& canvasObject = scene.CreateObject("TutorialUI");
    canvasObject.AddComponent<Engine::Canvas>().SetSortingOrder(sortingOrder);
    const auto w = BuildUiLayout(scene, canvasObject, *layout, content.Texts());
    auto& controller = canvasObject.AddComponent<Controller>();
    controller._localize = localize;
    // The handler refers to the controller, so the controller itself keeps the subscription.
    controller._languageSwitched =
        localization->LanguageSwitchHandler.Subscribe([&controller] { controller.RelocalizeDialog(); });
    for (const auto& tutorial : tutorials) {
        // A negative value passes every tutorial; otherwise restNum must match, so 2 keeps
        // restaurant 2 and drops 1 and 3. Zero has no branch of its own: it gives none as long as
        // no tutorial carries restNum 0.
        if (onlyRestaurant < 0 || tutorial.restNum == onlyRestaurant) {
            controller._tutorialConfigs.push_back(std::make_unique<TutorialConfig>(tutorial));
        }
    }

    controller.ShadingImage = &w.Image(std::string(Root) + "Shading");
    // Switches off the image component, not the object it sits on.
    controller.ShadingImage->SetEnabled(false);
    controller._blocker = &w.Object(std::string(Root) + "Blocker").AddComponent<Engine::InputBlocker>();
    auto& circleObject = w.Object(std::string(Root) + "Circle");
    auto& circle = circleObject.AddComponent<TutorialCircle>();
    circle._image = &w.Image(std::string(Root) + "Circle");
    circle._sprites = content.Tutorials().look.frameSprites;
    circle._widths = content.Tutorials().look.frameWidths;
    controller.Circle = &circle;
    controller.Hand = &w.Object(std::string(Root) + "Circle/Hand");
    controller._textParent = &w.Object(std::string(Root) + "TextParent");

    // The panel's own path is the prefix without its last slash: "Tutorial/TextParent/Panel/"
    // becomes "Tutorial/TextParent/Panel".
    auto& panelObject = w.Object(std::string(Panel).substr(0, std::string(Panel).size() - 1));
    auto& panel = panelObject.AddComponent<TutorialTextPanel>();
    panel._rectTransform = panelObject.GetComponent<Engine::RectTransform>();
    panel._nameIcon = w.Object(std::string(Panel) + "NameIcon").GetComponent<Engine::RectTransform>();
    panel._glimbleName = &w.Text(std::string(Panel) + "NameIcon/Name");
    panel._textField = &w.Text(std::string(Panel) + "Text");
    panel._textField->SetWrap(true);
    panel._textField->SetAlignment(Engine::TextAlign::Left);
    panel._nameIconPositions = content.Tutorials().look.nameIconPositions;
    panel._textFieldPositions = content.Tutorials().look.textFieldPositions;
    // One widget per enum value, found by the value's name under NameIcon. A new speaker therefore
    // needs a widget of exactly that name in the layout.
    for (auto speaker : AllValues<DialogGlimble>()) {
        panel._zuzuvidi.SetValue(
            speaker, &w.Object(std::string(Panel) + "NameIcon/" + std::string(EnumName(speaker))));
    }
    panel._localize = localize;
    controller._textPanel = &panel;
    auto& next = w.Button(std::string(Panel) + "Next");
    next.GetGameObject().AddComponent<NextTutorButton>(next);
    controller._nextButton = &next.GetGameObject();
    auto& skip = w.Button(std::string(Root) + "Skip");
    controller.skipButton = &skip;
    controller.Placement.panel = panel._rectTransform;
    controller.Placement.skip = skip.GetGameObject().GetComponent<Engine::RectTransform>();
    controller.Placement.skipMargin = content.Tutorials().look.skipMargin;
    return controller;
}

}  // namespace

TutorialController& BuildLevelTutorial(Engine::Scene& scene, const GameContent& content, int restNum,
                                       Engine::GameObject& goalPanel, Engine::GameObject& bonusPanel,
                                       Engine::GameObject& clockPanel, Engine::GameObject& pauseButton) {
    auto& controller = Build<TutorialController>(scene, content, LevelTutorialSortingOrder,
                                                 content.Tutorials().levels, restNum);
    // The panels are kept by address, so they must stay alive as long as the controller can frame
    // them.
    controller._knownTargets = {{"Goal", &goalPanel}, {"BonusGoal", &bonusPanel}, {"Timer", &clockPanel}};
    const auto* pause = pauseButton.GetComponent<Engine::RectTransform>();
    // The client list is taken once, when this closure is made, so clients created later are not
    // kept clear. The rectangles are worked out afresh at each call and follow whatever moves.
    controller._keepClear = [&scene, pause, clients = scene.FindObjectsOfType<Views::ClientView>(true)] {
        std::vector<Engine::Rect> rects;
        // A hidden pause button reserves no room on the screen.
        if (pause != nullptr && pause->GetGameObject().ActiveInHierarchy()) {
            rects.push_back(pause->ScreenRect());
        }
        // Order bubbles need a camera to be turned into screen rectangles; without a main camera
        // the button's rectangle is the only one that can come back.
        if (const Engine::Camera* camera = Engine::Camera::Main(scene.GetWorld())) {
            for (const auto* client : clients) {
                rects.push_back(client->OrderScreenRect(*camera, camera->ScreenSize()));
            }
        }
        return rects;
    };
    auto* progress = &scene.GetContainer().Get<ProgressManager>();
    controller._sceneEvents["GiveCakeWhenNone"] = [progress, &scene] {
        // Tops up only from zero: a player with 2 cakes keeps 2, and running the event again adds
        // nothing while the first cake is unused. The button is refreshed only when the count
        // changed.
        if (progress->GetBoosterCount(Boosters::Cake) <= 0) {
            progress->AddBoosterCount(Boosters::Cake, 1);
            if (auto* cake = scene.FindObjectOfType<UI::CakeButton>(true)) {
                cake->Refresh();
            }
        }
    };
    return controller;
}

MapTutorialController& BuildMapTutorial(Engine::Scene& scene, const GameContent& content,
                                        bool withTutorials) {
    // The flag only picks the filter: -1 copies every map tutorial, 0 filters by restaurant 0. The
    // overlay and the controller are built either way.
    auto& controller = Build<MapTutorialController>(scene, content, MapTutorialSortingOrder,
                                                    content.Tutorials().map, withTutorials ? -1 : 0);
    // The upgrade shop's tiles, in the shop's order, for the steps that point at one by index.
    if (auto* shop = scene.FindObjectOfType<UI::UpgradeShop>(true)) {
        // Filled once from the shop's views, so the shop must already have its tiles.
        // BuyItemButtons[0] is the first tile's button.
        auto& items = shop->GetGameObject().AddComponent<TutorialUpgradeShop>();
        for (auto* view : shop->_shopItemViews) {
            items.BuyItemButtons.push_back(view->_buyBtn);
        }
    }
    // Looks the windows up when the event runs, so windows built after this point are closed too.
    controller._sceneEvents["CloseWindows"] = [&scene] {
        for (auto* window : scene.FindObjectsOfType<UI::BaseWindow>()) {
            if (window->IsOpened()) {
                window->Hide();
            }
        }
    };
    return controller;
}

}  // namespace Zuzuvidi
