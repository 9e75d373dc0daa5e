/*
 * Builds the UI shown around startup: the consent scene, the splash scene and the loading screen.
 * Each puts a canvas on a new object, fills it from a named layout and attaches the components
 * that drive it. The consent driver is handed the splash scene as its next stop, while the loading
 * screen goes into the project scene and is wired to the scene loader.
 */
#include "scenes/StartupScenes.h"

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/GameContent.h"
#include "scenes/PrivacyWindowBuilder.h"
#include "services/consent/GDPRInit.h"
#include "services/consent/PrivacyPolicyExitHelper.h"
#include "services/consent/PrivacyPolicyHelper.h"
#include "services/scenes/LoadingScreenView.h"
#include "services/scenes/SceneLoader.h"
#include "services/scenes/Splash.h"
#include "services/scenes/VersionLabel.h"
#include "services/ui/UiLayoutBuilder.h"

namespace Zuzuvidi {
namespace {

// Over every scene's own UI.
constexpr int ConsentSortingOrder = 50;
// Above consent's 50 and the splash's 0, so loading covers both.
constexpr int LoadingSortingOrder = 100;

// Reports a missing layout by file name here, rather than letting a null pointer reach the
// builder.
const UiLayout& Layout(const GameContent& content, const std::string& name) {
    const UiLayout* layout = content.Layout(name);
    if (layout == nullptr) {
        throw std::logic_error("Scene: no layout layouts/" + name + ".json in the content");
    }
    return *layout;
}

// The returned widgets are how callers find parts by path for wiring.
UiWidgets BuildCanvas(Engine::GameObject& canvasObject, const GameContent& content, const std::string& layout,
                      int sortingOrder) {
    canvasObject.AddComponent<Engine::Canvas>().SetSortingOrder(sortingOrder);
    return BuildUiLayout(canvasObject.GetScene(), canvasObject, Layout(content, layout), content.Texts());
}

}  // namespace

void BuildConsentScene(Engine::Scene& scene, const GameContent& content) {
    const auto widgets =
        BuildCanvas(scene.CreateObject("ConsentUI"), content, "consent", ConsentSortingOrder);
    auto& helper = AttachPrivacyPolicyHelper(widgets);
    auto& window = helper.GetGameObject();
    window.AddComponent<PrivacyPolicyExitHelper>();
    // Hidden as authored: the driver shows it on the first start only.
    window.SetActive(false);
    // The driver sits on its own object because the window was just switched off; it reaches the
    // window through the helper.
    scene.CreateObject("GDPRInit").AddComponent<GDPRInit>(&helper, SplashScene);
}

void BuildSplashScene(Engine::Scene& scene, const GameContent& content) {
    const auto widgets = BuildCanvas(scene.CreateObject("SplashUI"), content, "splash", 0);
    widgets.Object("Splash/Version").AddComponent<VersionLabel>();
    scene.CreateObject("Splash").AddComponent<Splash>();
}

void BuildLoadingScreen(Engine::Scene& projectScene, const GameContent& content, SceneLoader& loader) {
    auto& canvasObject = projectScene.CreateObject("LoadingUI");
    const auto widgets = BuildCanvas(canvasObject, content, "loading", LoadingSortingOrder);
    // The loader gets the screen's root and its overlay image; the view added below takes the
    // remaining parts and the loader itself.
    loader.SetParts({&widgets.Object("LoadingScreen"), &widgets.Image("LoadingScreen/Overlay")});
    // On the canvas, which stays active: the screen itself is shown only while loading.
    auto& view = canvasObject.AddComponent<LoadingScreenView>(loader);
    view.fill = &widgets.Image("LoadingScreen/Progress/Bar/Fill");
    view.blocker = &widgets.Object("LoadingScreen/Blocker");
    // LoadError is a separate root beside LoadingScreen, so hiding the loading screen does not
    // hide the error.
    view.errorScreen = &widgets.Object("LoadError");
    view.errorOk = &widgets.Button("LoadError/Panel/Ok");
}

}  // namespace Zuzuvidi
