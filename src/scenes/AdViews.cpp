/*
 * Turns two named layouts into canvases: the advert overlay in the project scene and the input
 * blocker in a level scene. Both go through one helper that finds the layout, adds the canvas and
 * builds the widgets, after which the builder attaches the component that uses them. The overlay's
 * widget paths appear both in the list for validation and in the lookups, so a path changed in one
 * must change in the other.
 */
#include "scenes/AdViews.h"

#include <stdexcept>
#include <string>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "scenes/GameContent.h"
#include "services/ads/AdsUIBlocker.h"
#include "services/ads/LocalAdOverlay.h"
#include "services/ui/UiLayoutBuilder.h"

namespace Zuzuvidi {
namespace {

using Part = UiWidgetNeed::Part;

UiWidgets BuildOnCanvas(Engine::Scene& scene, Engine::GameObject& canvasObject, const GameContent& content,
                        const char* name, int sortingOrder) {
    // Looked up before the canvas is added, so a missing layout throws an error naming its file,
    // such as layouts/ad.json.
    const UiLayout* layout = content.Layout(name);
    if (layout == nullptr) {
        throw std::logic_error(std::string("Ads: no layout layouts/") + name + ".json in the content");
    }
    canvasObject.AddComponent<Engine::Canvas>().SetSortingOrder(sortingOrder);
    return BuildUiLayout(scene, canvasObject, *layout, content.Texts());
}

}  // namespace

const std::vector<UiWidgetNeed>& AdLayoutNeeds() {
    static const std::vector<UiWidgetNeed> needs{{"AdOverlay", Part::Object},
                                                 {"AdOverlay/Countdown/Seconds", Part::Text},
                                                 {"AdOverlay/Hint", Part::Text},
                                                 {"AdOverlay/CloseButton", Part::Button}};
    return needs;
}

const std::vector<UiWidgetNeed>& AdsBlockerLayoutNeeds() {
    static const std::vector<UiWidgetNeed> needs{{"Blocker", Part::Object}};
    return needs;
}

void BuildAdViews(Engine::Scene& projectScene, const GameContent& content) {
    auto& adCanvas = projectScene.CreateObject("AdCanvas");
    const auto ad = BuildOnCanvas(projectScene, adCanvas, content, "ad", AdOverlaySortingOrder);
    auto& overlay = adCanvas.AddComponent<LocalAdOverlay>();
    // The overlay keeps plain pointers to these widgets, so they must live as long as it does.
    overlay.panel = &ad.Object("AdOverlay");
    overlay.seconds = &ad.Text("AdOverlay/Countdown/Seconds");
    overlay.hint = &ad.Text("AdOverlay/Hint");
    overlay.closeButton = &ad.Button("AdOverlay/CloseButton");
}

AdsUIBlocker& BuildAdsUIBlocker(Engine::Scene& levelScene, const GameContent& content) {
    auto& blockerObject = levelScene.CreateObject("AdsUIBlocker");
    BuildOnCanvas(levelScene, blockerObject, content, "ads_blocker", AdsUIBlockerSortingOrder);
    auto& blocker = blockerObject.AddComponent<AdsUIBlocker>();
    // Deactivates the root object, which also holds the canvas, so showing the blocker means
    // activating that object.
    blockerObject.SetActive(false);
    levelScene.GetContainer().Bind(blocker);
    return blocker;
}

}  // namespace Zuzuvidi
