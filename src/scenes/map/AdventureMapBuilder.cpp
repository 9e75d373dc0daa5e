/*
 * Builds the adventure windows from their layout and links them by pointer. The button's
 * controller points at the story window, and the story window points at the path map, so the
 * windows are made in the reverse of the order a player meets them. The life icons, level points
 * and guide steps come from loops over game constants, so the layout must hold a widget for each
 * index those loops reach.
 */
#include "scenes/map/AdventureMapBuilder.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "meta/adventure/AdventureMapPoint.h"
#include "meta/adventure/AdventureMapPopup.h"
#include "meta/adventure/AdventureMapUIController.h"
#include "meta/adventure/AdventureRun.h"
#include "meta/adventure/TheStoryPopup.h"
#include "meta/adventure/TravelAid.h"
#include "meta/windows/WindowLayout.h"
#include "progress/ProgressManager.h"
#include "scenes/AdventureLayouts.h"
#include "scenes/GameContent.h"
#include "scenes/WindowBuilding.h"

namespace Zuzuvidi {
namespace {

// A bar that shows the run's counter out of its levels; it only shows, so it takes no taps.
Engine::Slider& ProgressBar(const UiWidgets& w, const std::string& path) {
    auto& slider = w.Object(path).AddComponent<Engine::Slider>();
    slider.SetInteractable(false);
    // The range is in whole levels, so the bar's value can be the counter itself and a full bar
    // means Adventure::Levels.
    slider.SetRange(0.0f, static_cast<float>(Adventure::Levels));
    slider.SetFillRect(w.Object(path + "/Fill").GetComponent<Engine::RectTransform>());
    return slider;
}

// Adds a T to the widget and hands it the "On" and "Off" children. T needs `on` and `off` object
// pointers, which both SwitchableImage and AdventureMapPoint have.
template <typename T>
T& Switchable(const UiWidgets& w, const std::string& path) {
    auto& image = w.Object(path).AddComponent<T>();
    image.on = &w.Object(path + "/On");
    image.off = &w.Object(path + "/Off");
    return image;
}

void BuildGuide(const UiWidgets& w, const std::string& panel) {
    auto& aid = w.Object(panel + "Guide").AddComponent<TravelAid>();
    // Steps are numbered from 1 in the layout but stored from 0: "Step1" becomes steps[0], with
    // its button in nextButtons[0]. Both lists grow together so that an index means the same step
    // in each.
    for (int i = 1; i <= AdventureGuideSteps; ++i) {
        const std::string path = panel + "Guide/Step" + std::to_string(i);
        aid.steps.push_back(&w.Object(path).AddComponent<TravelAidStep>());
        aid.nextButtons.push_back(&w.Button(path + "/Next"));
    }
    // The closing step has its own widget name and fields, so it is not counted in
    // AdventureGuideSteps.
    aid.lastStep = &w.Object(panel + "Guide/LastStep").AddComponent<TravelAidStep>();
    aid.lastStepButton = &w.Button(panel + "Guide/LastStep/Next");
}

}  // namespace

void BuildAdventureMap(Engine::Scene& scene, Engine::GameObject& canvasObject, const GameContent& content) {
    const RestaurantContent* restaurant = content.Restaurant(Adventure::Restaurant);
    if (restaurant == nullptr) {
        return;
    }
    const auto w =
        BuildUiLayout(scene, canvasObject, RequiredWindowLayout(content, "adventure"), content.Texts());

    const std::string map = "AdventureMapPopup/Panel/";
    auto& mapPopup = UI::MakeWindow<AdventureMapPopup>(w, "AdventureMapPopup");
    // This points into the content, which therefore has to outlive the scene.
    mapPopup._restarauntConfig = &restaurant->config;
    for (int i = 0; i < ProgressManager::AdventureStartLives; ++i) {
        mapPopup.lives.push_back(&Switchable<SwitchableImage>(w, AdventureLifeWidget(i)));
    }
    mapPopup.progress = &ProgressBar(w, map + "Progress");
    // Points go in by rising index, so points[i] belongs to the widget AdventurePointWidget(i)
    // names, counted from 0 unlike the guide's steps.
    for (int i = 0; i < Adventure::Levels; ++i) {
        auto& point = Switchable<AdventureMapPoint>(w, AdventurePointWidget(i));
        point.number = &w.Text(AdventurePointWidget(i) + "/Number");
        mapPopup.points.push_back(&point);
    }
    mapPopup.truck = w.Object(map + "Path/Truck").GetComponent<Engine::RectTransform>();
    mapPopup.startButton = &w.Button(map + "Start");
    // The blocker is a sibling of the panel, not a child, so its path is written out without the
    // panel prefix.
    mapPopup.raycastblocker = &w.Object("AdventureMapPopup/RaycastBlocker");
    BuildGuide(w, map);

    const std::string story = "TheStoryPopup/Panel/";
    auto& storyPopup = UI::MakeWindow<TheStoryPopup>(w, "TheStoryPopup");
    storyPopup.progress = &ProgressBar(w, story + "Progress");
    storyPopup.startButton = &w.Button(story + "Unlocked/Start");
    storyPopup.unlockButton = &w.Button(story + "Locked/Unlock");
    storyPopup.adventureMapPopup = &mapPopup;
    storyPopup.unlocked = &w.Object(story + "Unlocked");
    storyPopup.locked = &w.Object(story + "Locked");
    storyPopup.startText = &w.Object(story + "Unlocked/Start/StartText");
    storyPopup.replayText = &w.Object(story + "Unlocked/Start/ReplayText");
    storyPopup.unlockText = &w.Text(story + "Locked/UnlockText");

    auto& controller = w.Object("AdventureButton").AddComponent<AdventureMapUIController>();
    controller.adventureButton = &w.Button("AdventureButton");
    controller.theStoryPopup = &storyPopup;
}

}  // namespace Zuzuvidi
