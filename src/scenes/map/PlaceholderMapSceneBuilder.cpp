/*
 * Builds a small map scene from the "map" layout, with one component whose button loads the level
 * scene of a single restaurant. The builder chooses the restaurant, creates the widgets and gives
 * the component its button and scene name. The component takes the loader and the hand-off from
 * the container, listens for the click, and in Start answers a briefing request left in the
 * hand-off by loading the level without a click.
 */
#include <stdexcept>
#include <string>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "level/MapHandOff.h"
#include "scenes/GameContent.h"
#include "scenes/map/MapSceneBuilder.h"
#include "services/localization/LocalizationManager.h"
#include "services/scenes/SceneLoader.h"
#include "services/ui/UiLayoutBuilder.h"

namespace Zuzuvidi {
namespace {

// Loads the level scene of the restaurant the map stands for: on a click, or at once when the level just
// left asked for a restart.
class PlayNextLevelButton : public Engine::Component {
public:
    PlayNextLevelButton(Engine::Button& button, std::string levelScene)
        : _button(button), _levelScene(std::move(levelScene)) {}

    void Construct(Engine::Container& container) override {
        _loader = &container.Get<SceneLoader>();
        _handOff = &container.Get<MapHandOff>();
    }
    void Awake() override {
        _click = _button.AddListener([this] { Play(); });
    }
    void Start() override {
        // The request is cleared before the load, so it is used up once and a later map reading
        // the same hand-off waits for a click.
        if (_handOff->OpenBriefing) {
            _handOff->OpenBriefing = false;
            Play();
        }
    }

private:
    void Play() { _loader->Load(_levelScene, 0.0f, SceneLoader::FadeType::FadeIn); }

    // Held by reference, so the button has to live as long as this component; the scene name
    // beside it is the component's own.
    Engine::Button& _button;
    std::string _levelScene;
    SceneLoader* _loader = nullptr;
    MapHandOff* _handOff = nullptr;
    Engine::Subscription _click;
};

class PlaceholderMapSceneBuilder : public IMapSceneBuilder {
public:
    PlaceholderMapSceneBuilder(const GameContent& content, int restaurant)
        : _content(content), _restaurant(restaurant) {}

    void Build(Engine::Scene& scene) override {
        const auto& handOff = scene.GetContainer().Get<const MapHandOff>();
        // A last restaurant of 0 or less counts as none: with LastRest 3 and _restaurant 1 the map
        // stands for 3, with LastRest 0 it stands for 1.
        const int restNum = handOff.LastRest > 0 ? handOff.LastRest : _restaurant;
        const RestaurantContent* restaurant = _content.Restaurant(restNum);
        const UiLayout* layout = _content.Layout("map");
        // Checked before the canvas is created, so a failure here leaves no half-built map in the
        // scene.
        if (restaurant == nullptr || layout == nullptr) {
            throw std::logic_error("Map scene: no restaurant " + std::to_string(restNum) +
                                   " or no layouts/map.json in the content");
        }
        auto& canvasObject = scene.CreateObject("MapUI");
        canvasObject.AddComponent<Engine::Canvas>();
        const auto widgets = BuildUiLayout(scene, canvasObject, *layout, _content.Texts());
        widgets.Object("Map").AddComponent<PlayNextLevelButton>(widgets.Button(MapPlayNextButton),
                                                                restaurant->config.SceneName());
    }

private:
    // A reference, so the content must outlive the builder.
    const GameContent& _content;
    int _restaurant;
};

}  // namespace

// These are the widgets Build looks up, so the two have to change together.
const std::vector<UiWidgetNeed>& MapLayoutNeeds() {
    static const std::vector<UiWidgetNeed> needs{{"Map", UiWidgetNeed::Part::Object},
                                                 {MapPlayNextButton, UiWidgetNeed::Part::Button}};
    return needs;
}

std::unique_ptr<IMapSceneBuilder> MakePlaceholderMapSceneBuilder(const GameContent& content, int restaurant) {
    return std::make_unique<PlaceholderMapSceneBuilder>(content, restaurant);
}

}  // namespace Zuzuvidi
