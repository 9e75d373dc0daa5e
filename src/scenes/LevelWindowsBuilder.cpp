/*
 * Turns the content's window layouts into the live windows of a level: each layout is built under
 * the canvas, its widgets are looked up by path and stored in the window's fields, and the window
 * is bound in the scene's container for other code to find. One widget set is passed from build to
 * build, so a window's paths are read before the next window is built. The adventure flag picks
 * the class of the win window, swaps the lose window for a simpler one without the debrief, and
 * adds the adventure's popups at the end. A path here must match the widget names of its layout.
 */
#include "scenes/LevelWindowsBuilder.h"

#include <stdexcept>

#include "common/EnumTraits.h"
#include "engine/Container.h"
#include "engine/Scene.h"
#include "meta/adventure/LoseGameWindowAdventure.h"
#include "meta/adventure/WinGameWindowAdventure.h"
#include "meta/windows/ExitConfirmationWindow.h"
#include "meta/windows/LoseWindow.h"
#include "meta/windows/PausePopup.h"
#include "meta/windows/RewardedAdErrorWindow.h"
#include "meta/windows/Switcher.h"
#include "meta/windows/WinWindow.h"
#include "meta/windows/WindowLayout.h"
#include "scenes/GameContent.h"
#include "scenes/LoseDebriefBuilder.h"
#include "scenes/SceneInstallerAdventure.h"
#include "scenes/WindowBuilding.h"

namespace Zuzuvidi {
namespace {

// Sugar for one continue after a lost level, by restaurant.
const std::vector<int> ContinuePrices{10, 15, 20};

// Builds the lose window of an ordinary level, with its goal progress, paid continue, continue for
// an ad and retry. It works on the caller's widget set, and the debrief at the end reads more of
// the same window's widgets from it.
void BuildLoseWindow(Engine::Scene& scene, Engine::GameObject& canvasObject, const GameContent& content,
                     UiWidgets& w) {
    auto& container = scene.GetContainer();
    auto& lose = UI::BuildWindow<UI::LoseWindow>(scene, canvasObject, RequiredWindowLayout(content, "lose"),
                                                 content.Texts(), "LoseWindow", w);
    lose._continuePrice = ContinuePrices;
    lose.goalIcon = &w.Image("LoseWindow/Panel/GoalIcon");
    // The sprite address comes from the enum value's name, so a value added to LevelGoals needs
    // art named "ui/hud/goal_" plus that name.
    for (auto goal : AllValues<LevelGoals>()) {
        lose.goalsSprites.SetValue(goal, "ui/hud/goal_" + std::string(EnumName(goal)));
    }
    lose.goalFill = &w.Image("LoseWindow/Panel/GoalBar/Fill");
    lose.goalText = &w.Text("LoseWindow/Panel/GoalText");
    lose.moneyText = &w.Text("LoseWindow/Panel/Money/Text");
    lose.continueButton = &w.Button("LoseWindow/Panel/Continue");
    lose._continuePriceText = &w.Text("LoseWindow/Panel/Continue/Price");
    lose.continueForAdButton = &w.Button("LoseWindow/Panel/ContinueForAd");
    lose.retryButton = &w.Button("LoseWindow/Panel/Retry");
    lose.closeButton = &w.Button("LoseWindow/Panel/Close");
    // Both lists are filled in step: index 0 belongs to Continue and index 1 to ContinueForAd. The
    // first pass looks up "LoseWindow/Panel/Continue/Bonus" and
    // "LoseWindow/Panel/Continue/BonusIcon".
    for (const char* button : {"Continue", "ContinueForAd"}) {
        const std::string path = std::string("LoseWindow/Panel/") + button;
        lose._continueBonus.push_back(&w.Text(path + "/Bonus"));
        lose._imageToChangeList.push_back(&w.Image(path + "/BonusIcon"));
    }
    lose._peopleSprite = "ui/hud/clients_left";
    lose._timerSprite = "ui/hud/clock";
    // Bound twice, so the same object is found both by its interface and by its class.
    container.Bind<ILoseWindow>(lose);
    container.Bind(lose);
    // Must follow the lose window's build, since it looks up the "LoseWindow/Panel/Debrief/"
    // widgets in w.
    BuildLoseDebrief(scene, canvasObject, content, w);
}

}  // namespace

void BuildLevelWindows(Engine::Scene& scene, Engine::GameObject& canvasObject, const GameContent& content,
                       const UiWidgets& hudWidgets, bool adventure) {
    auto& container = scene.GetContainer();
    const TextTable& texts = content.Texts();
    UiWidgets w;

    const UiLayout& winLayout = RequiredWindowLayout(content, "win");
    // Both branches give a UI::WinWindow reference, so the wiring below serves the two classes.
    // They share the "win" layout and the root name "WinWindow", which keeps the paths the same.
    UI::WinWindow& win =
        adventure
            ? UI::BuildWindow<WinGameWindowAdventure>(scene, canvasObject, winLayout, texts, "WinWindow", w)
            : UI::BuildWindow<UI::WinWindow>(scene, canvasObject, winLayout, texts, "WinWindow", w);
    win.levelNumText = &w.Text("WinWindow/Panel/Level");
    win._lvlMoneyCountText = &w.Text("WinWindow/Panel/Berries/Count");
    win._rewardSugarPanel = &w.Object("WinWindow/Panel/Sugar");
    win._rewardSugarCountText = &w.Text("WinWindow/Panel/Sugar/Count");
    win.bonusButton = &w.Button("WinWindow/Panel/Bonus");
    win.continueButton = &w.Button("WinWindow/Panel/Continue");
    container.Bind<IWinWindow>(win);
    // The type bound is that of the reference, UI::WinWindow, in the adventure too.
    container.Bind(win);

    if (adventure) {
        // Only the way back to the map: no retry and no continue.
        auto& lose = UI::BuildWindow<LoseGameWindowAdventure>(
            scene, canvasObject, RequiredWindowLayout(content, "lose_adventure"), texts, "LoseWindow", w);
        lose.continueButton = &w.Button("LoseWindow/Panel/Continue");
        container.Bind<ILoseWindow>(lose);
        // The base class is named here because Bind(lose) would take the adventure's own type, and
        // a lookup of UI::LoseWindow would not find it.
        container.Bind<UI::LoseWindow>(lose);
    } else {
        BuildLoseWindow(scene, canvasObject, content, w);
    }

    auto& confirm = UI::BuildWindow<UI::ExitConfirmationWindow>(
        scene, canvasObject, RequiredWindowLayout(content, "confirm"), texts, "ExitConfirmationWindow", w);
    confirm._exitButton = &w.Button("ExitConfirmationWindow/Panel/ExitButton");
    container.Bind(confirm);

    auto& pause = UI::BuildWindow<UI::PausePopup>(scene, canvasObject, RequiredWindowLayout(content, "pause"),
                                                  texts, "PausePopup", w);
    pause.mapButton = &w.Button("PausePopup/Panel/Map");
    pause.retryButton = &w.Button("PausePopup/Panel/Retry");
    pause.soundSwitcher = &MakeSwitcher(w, "PausePopup/Panel/Sound");
    pause.musicSwitcher = &MakeSwitcher(w, "PausePopup/Panel/Music");
    container.Bind(pause);

    // Last, so it opens above whichever window asked for an ad.
    auto& adError = UI::BuildWindow<UI::RewardedAdErrorWindow>(
        scene, canvasObject, RequiredWindowLayout(content, "aderror"), texts, "RewardedAdErrorWindow", w);
    container.Bind(adError);

    // This widget belongs to the HUD's layout, not to a window, so the HUD must be built before
    // this function is called.
    auto& pauseButton = hudWidgets.Object("PauseButton").AddComponent<UI::PauseButton>();
    pauseButton.button = &hudWidgets.Button("PauseButton");

    // Runs after the shared windows are built and bound, so the adventure's additions can count on
    // them being there.
    if (adventure) {
        InstallAdventureLevelWindows(scene, canvasObject, content);
    }
}

}  // namespace Zuzuvidi
