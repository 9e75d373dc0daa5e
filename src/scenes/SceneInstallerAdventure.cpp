/*
 * Builds the adventure's two extra popups from a single layout and publishes them in the scene's
 * container. Each popup gets its widgets before it is bound, so a lookup finds it already wired.
 */
#include "scenes/SceneInstallerAdventure.h"

#include "engine/Container.h"
#include "engine/Scene.h"
#include "meta/adventure/LoseAdventurePopup.h"
#include "meta/adventure/WinAdventurePopup.h"
#include "meta/windows/WindowLayout.h"
#include "scenes/GameContent.h"
#include "scenes/WindowBuilding.h"

namespace Zuzuvidi {

void InstallAdventureLevelWindows(Engine::Scene& scene, Engine::GameObject& canvasObject,
                                  const GameContent& content) {
    auto& container = scene.GetContainer();
    // Both popups come from this one build; their widget paths start with the window names given
    // to MakeWindow below.
    const auto w =
        BuildUiLayout(scene, canvasObject, RequiredWindowLayout(content, "adventure_level"), content.Texts());

    auto& prize = UI::MakeWindow<WinAdventurePopup>(w, "WinAdventurePopup");
    prize.glimbleberryText = &w.Text("WinAdventurePopup/Panel/Berries/Count");
    prize.sugarText = &w.Text("WinAdventurePopup/Panel/Sugar/Count");
    prize.boosterText = &w.Text("WinAdventurePopup/Panel/Boosters/Count");
    prize.continuebutton = &w.Button("WinAdventurePopup/Panel/Continue");
    container.Bind(prize);

    auto& outOfLives = UI::MakeWindow<LoseAdventurePopup>(w, "LoseAdventurePopup");
    outOfLives.continueButton = &w.Button("LoseAdventurePopup/Panel/Continue");
    container.Bind(outOfLives);
    // The second binding lets code that knows only the interface reach the same popup.
    container.Bind<IAdventureLosePopup>(outOfLives);
}

}  // namespace Zuzuvidi
