/*
 * Builds the map scene from its layout: the canvas and widgets first, then the windows over them,
 * the lives and currency counters, the pooled reward copies, the map with its trucks, the panel
 * slide and, if asked for, the music. Components are joined by pointers to widgets looked up by
 * path, so whatever a truck points at must exist before the truck is wired. The builder keeps just
 * the content and the options between builds, so it can fill a new scene each time. The path
 * functions at the end give other code the same names the builder uses.
 */
#include "scenes/map/MapSceneBuilder.h"

#include <stdexcept>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/lives/LivesView.h"
#include "meta/map/Map.h"
#include "meta/map/MapConfig.h"
#include "meta/map/MapCounterPulse.h"
#include "meta/map/MapFlight.h"
#include "meta/map/MapFoodTruck.h"
#include "meta/map/MapLockBadge.h"
#include "meta/map/MapMusic.h"
#include "meta/map/MapResourcesEmitter.h"
#include "meta/map/MapStarEmitter.h"
#include "meta/map/MapUIAnimation.h"
#include "meta/map/StarsView.h"
#include "meta/tutorial/MapTutorialController.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceView.h"
#include "scenes/AssistWindowBuilder.h"
#include "scenes/DailyWindowsBuilder.h"
#include "scenes/GameContent.h"
#include "scenes/MapWindowsBuilder.h"
#include "scenes/OfferWindowsBuilder.h"
#include "scenes/TutorialBuilder.h"
#include "scenes/UpgradeShopBuilder.h"
#include "scenes/map/AdventureMapBuilder.h"
#include "services/ads/KorvaneAdsController.h"
#include "services/pool/ObjectPooler.h"
#include "services/ui/UiLayoutBuilder.h"

namespace Zuzuvidi {
namespace {

using Part = UiWidgetNeed::Part;

// Shared by the badge and the list of needed widgets, so a change here also asks the layout for
// Star1 up to the new count under each truck's Lock/Stars.
constexpr int BadgeStars = 3;

// The path of a part inside a truck, relative to the canvas: TruckPath(2, "Lock/Text") gives
// "Map/Trucks/Truck2/Lock/Text".
std::string TruckPath(int restNum, const std::string& part) {
    return MapTruckWidget(restNum) + "/" + part;
}

// Holds the content by reference and the options by value, so the content must outlive the
// builder. The truck configs and effects also point into it or copy from it on each build.
class MapSceneBuilder : public IMapSceneBuilder {
public:
    MapSceneBuilder(const GameContent& content, MapSceneOptions options)
        : _content(content), _options(options) {}

    void Build(Engine::Scene& scene) override {
        // Checked before the scene is touched, so a missing layout throws without leaving a
        // half-built map behind.
        const UiLayout* layout = _content.Layout("map");
        if (layout == nullptr) {
            throw std::logic_error("Map scene: no layouts/map.json in the content");
        }
        const MapConfig& config = _content.Map();
        auto& container = scene.GetContainer();
        auto& progress = container.Get<ProgressManager>();

        // The canvas's name is the first step of the full paths used from outside:
        // MapTruckPlayObject and LookAtMapTruck both start with "MapUI/", so a new name has to be
        // changed there as well.
        auto& canvasObject = scene.CreateObject("MapUI");
        canvasObject.AddComponent<Engine::Canvas>();
        const auto widgets = BuildUiLayout(scene, canvasObject, *layout, _content.Texts());
        // The windows the map opens, over the map; the upgrade shop after them, so it finds their
        // not-enough window.
        BuildMapWindows(scene, canvasObject, _content, _options.music, _options.quitPrompt);
        BuildUpgradeShop(scene, canvasObject, _content);
        // The daily quests, gifts and achievements: their buttons and windows.
        BuildDailyWindows(scene, _content);
        // The assistants' button and window.
        BuildAssistWindow(scene, _content);
        // The adventure's button, story and path map, over the map's windows (it opens their briefing).
        BuildAdventureMap(scene, canvasObject, _content);
        // The timed offers: the Sugar gift, the masters' help and the burger timer.
        BuildOfferWindows(scene, _content);
        // The lives view and the two counters come before the trucks because each truck with a
        // restaurant keeps pointers to all three.
        auto& lives = AttachLivesView(widgets, "Map/TopPanel/Lives", container);
        AttachSettingsButton(widgets, "Map/TopPanel/Settings");
        auto& berries = Counter(widgets, "Map/MoneyPanel/Berries", Resource::Glimbleberry);
        auto& sugar = Counter(widgets, "Map/MoneyPanel/Sugar", Resource::Sugar);

        // The reward flights' copies, made when the map starts.
        Pool::PoolGroup rewards("MapRewards");
        // The copies are made from the same template widgets the emitters are given in Truck. The
        // berry entry takes its number from the emitter's own constant, so the two stay in step,
        // while sugar and star pass 1.
        rewards.Pools().emplace_back(FlightCopy(widgets.Object("Map/Templates/Berry")),
                                     MapResourcesEmitter::Berries);
        rewards.Pools().emplace_back(FlightCopy(widgets.Object("Map/Templates/Sugar")), 1);
        rewards.Pools().emplace_back(FlightCopy(widgets.Object("Map/Templates/Star")), 1);
        std::vector<Pool::PoolGroup> groups;
        groups.push_back(std::move(rewards));
        // Bound in the scene's container so that components can ask for the pooler there instead
        // of being handed a pointer.
        container.Bind(
            scene.CreateObject("ObjectPooler").AddComponent<Pool::ObjectPooler>(std::move(groups)));

        auto& map = widgets.Object("Map").AddComponent<Map>();
        // The map's tutorial, over the map and its windows.
        map._tutorialController = &BuildMapTutorial(scene, _content, _options.tutorials);
        // The burger offer holds its window back while a tutorial step runs.
        container.Bind<IMapTutorial>(*map._tutorialController);
        // One truck per config entry, in the config's order. The index in _foodTrucks is therefore
        // the entry's position, which need not equal its restNum.
        for (const auto& truckConfig : config.trucks) {
            map._foodTrucks.push_back(&Truck(widgets, truckConfig, config, lives, berries, sugar, progress));
        }

        // The slide sits on the same object as the map and moves the top, money and bottom panels.
        // The curves are copied from the config's slideIn and slideOut.
        auto& slide = widgets.Object("Map").AddComponent<MapUIAnimation>();
        slide._animationInCurveConfig = config.slideIn;
        slide._animationCurveConfig = config.slideOut;
        slide._topPanel = widgets.Object("Map/TopPanel").GetComponent<Engine::RectTransform>();
        slide._moneyPanel = widgets.Object("Map/MoneyPanel").GetComponent<Engine::RectTransform>();
        slide._bottomPanel = widgets.Object("Map/BottomPanel").GetComponent<Engine::RectTransform>();

        // The mixer and the ads controller are looked up inside this branch, so a build without
        // music does not need them here.
        if (_options.music) {
            auto& musicObject = scene.CreateObject("MapMusic");
            auto& source = musicObject.AddComponent<Engine::AudioSource>();
            source.SetOutputGroup(container.Get<Engine::AudioMixer>().FindGroup("Music"));
            source.SetClip(MapMusicClip);
            source.SetLoop(true);
            source.SetVolume(0.5f);
            source.SetPlayOnEnable(true);
            auto& music = musicObject.AddComponent<MapMusic>();
            music._music = &source;
            auto& ads = container.Get<KorvaneAdsController>();
            // The music is handed the events for an advert being displayed and closed, so it can
            // react to both without the map's help.
            music.Follow(ads.OnAdDisplayed, ads.OnAdClosed);
        }
    }

private:
    // Puts the resource view on the counter and the pulse on its icon, and returns the pulse
    // because that is what the reward flights aim at. The layout must have "Text" and "Icon" under
    // the path.
    static MapCounterPulse& Counter(const UiWidgets& widgets, const std::string& path, Resource resource) {
        auto& view = widgets.Object(path).AddComponent<ResourceView>(resource);
        view.SetTextLabel(&widgets.Text(path + "/Text"));
        return widgets.Object(path + "/Icon").AddComponent<MapCounterPulse>();
    }

    // Wires one truck to its widgets, its restaurant and the shared counters. A truck whose
    // restaurant is not in the content is still built, but returns early as a covered truck with
    // no badge or reward effects.
    MapFoodTruck& Truck(const UiWidgets& widgets, const MapTruckConfig& truckConfig, const MapConfig& config,
                        ILivesView& lives, MapCounterPulse& berries, MapCounterPulse& sugar,
                        ProgressManager& progress) const {
        const int restNum = truckConfig.restNum;
        auto& object = widgets.Object(MapTruckWidget(restNum));
        auto& truck = object.AddComponent<MapFoodTruck>();
        const RestaurantContent* restaurant = _content.Restaurant(restNum);
        truck._restNum = restNum;
        // Null marks a truck whose restaurant has no content, so code that reads this pointer has
        // to allow for it.
        truck._restarauntConfig = restaurant != nullptr ? &restaurant->config : nullptr;
        truck._levelsInPrevToUnlockSelf = truckConfig.levelsInPrevToUnlockSelf;
        truck._levelsToUnlockNext = truckConfig.levelsToUnlockNext;
        truck._playBtn = &widgets.Button(TruckPath(restNum, "Play"));
        truck._lvlNumText = &widgets.Text(TruckPath(restNum, "Play/Disc/Level"));
        truck._infinityIcon = &widgets.Object(TruckPath(restNum, "Play/Disc/Infinity"));
        truck.lockedTruck = &widgets.Object(TruckPath(restNum, "Locked"));
        truck.unlockedTruck = &widgets.Object(TruckPath(restNum, "Unlocked"));
        truck._livesView = &lives;
        truck._upBtn = &widgets.Button(TruckPath(restNum, "Upgrade"));
        // The number is captured by value because the click comes long after this method has
        // returned.
        OpenUpgradeShopOnClick(*truck._upBtn, [restNum] { return restNum; });
        // The badge needs the restaurant's catalogue, so it waits for a restaurant, while the
        // upgrade button itself is wired either way.
        if (restaurant != nullptr) {
            AddNewUpgradeBadge(*truck._upBtn, widgets.Object(TruckPath(restNum, "Upgrade/Badge")), restNum,
                               restaurant->catalogue);
        }

        auto& badge = widgets.Object(TruckPath(restNum, "Lock"));
        // Leaving here means _lock, _lockText, _resourceEmitter and _starEmitter are not assigned
        // by this method.
        if (restaurant == nullptr) {
            // Nothing to count towards yet: the covered truck says it is coming.
            badge.SetActive(false);
            widgets.Object(TruckPath(restNum, "Locked/Soon")).SetActive(true);
            return truck;
        }
        truck._lock = &badge.AddComponent<MapLockBadge>();
        truck._lockText = &widgets.Text(TruckPath(restNum, "Lock/Text"));
        auto& stars = widgets.Object(TruckPath(restNum, "Lock/Stars")).AddComponent<StarsView>();
        // Star widgets count from 1 while the list counts from 0, so "Star1" is _stars[0]. Each
        // entry pairs the star with the pulse just added to it.
        for (int i = 1; i <= BadgeStars; ++i) {
            auto& star = widgets.Object(TruckPath(restNum, "Lock/Stars/Star" + std::to_string(i)));
            stars._stars.push_back({&star, &star.AddComponent<MapCounterPulse>()});
        }
        // A star a third of the way to the next truck.
        const int done = progress.GetLevelNum(restNum);
        // At least 1, so a config with no levels to unlock cannot cause a division by zero below.
        const int goal = std::max(1, truckConfig.levelsToUnlockNext);
        // Multiplying before dividing keeps the thirds in whole numbers. With a goal of 30, 9
        // levels give 27 / 30 = 0 stars, 10 give 1 and 29 give 87 / 30 = 2; 45 would give 4, so
        // the result is capped at 3. This runs once per build, so it shows the progress at the
        // time the map was loaded.
        stars.Show(std::min(BadgeStars, done * BadgeStars / goal));

        // The rewards burst from the truck's level button.
        const auto* start =
            widgets.Object(TruckPath(restNum, "Play/Disc")).GetComponent<Engine::RectTransform>();
        // The shower flies from the level button to the shared berry and sugar counters, so the
        // trucks' rewards all end at the same two icons.
        auto& shower = object.AddComponent<MapResourcesEmitter>();
        shower._startPause = config.shower.startPause;
        shower._duration = config.shower.duration;
        shower._height = config.shower.height;
        shower._startTransform = start;
        shower._berryTarget = &berries;
        shower._sugarTarget = &sugar;
        shower._berryTemplate = &widgets.Object("Map/Templates/Berry");
        shower._sugarTemplate = &widgets.Object("Map/Templates/Sugar");
        truck._resourceEmitter = &shower;
        auto& star = object.AddComponent<MapStarEmitter>();
        star._startPause = config.star.startPause;
        star._duration = config.star.duration;
        star._height = config.star.height;
        star._startTransform = start;
        // Unlike the shower, the star flies to this truck's own lock badge, so the target differs
        // from truck to truck.
        star._target = badge.GetComponent<Engine::RectTransform>();
        star._starTemplate = &widgets.Object("Map/Templates/Star");
        truck._starEmitter = &star;
        return truck;
    }

    const GameContent& _content;
    MapSceneOptions _options;
};

}  // namespace

std::string MapTruckWidget(int restNum) {
    return "Map/Trucks/Truck" + std::to_string(restNum);
}

// The same widget seen from the scene's root, with the canvas's name in front: truck 2 gives
// "MapUI/Map/Trucks/Truck2/Play".
std::string MapTruckPlayObject(int restNum) {
    return "MapUI/" + MapTruckWidget(restNum) + "/Play";
}

// The list is made on the first call and kept in a static, so the returned reference stays valid
// and later calls cost nothing. When Build or Truck starts reaching a new widget, its path and
// part belong here too.
const std::vector<UiWidgetNeed>& MapLayoutNeeds() {
    static const std::vector<UiWidgetNeed> needs = [] {
        std::vector<UiWidgetNeed> list{{"Map", Part::Object},
                                       {"Map/TopPanel", Part::Object},
                                       {"Map/TopPanel/Lives", Part::Object},
                                       {"Map/TopPanel/Lives/Heart/Count", Part::Text},
                                       {"Map/MoneyPanel", Part::Object},
                                       {"Map/MoneyPanel/Berries/Text", Part::Text},
                                       {"Map/MoneyPanel/Berries/Icon", Part::Object},
                                       {"Map/MoneyPanel/Sugar/Text", Part::Text},
                                       {"Map/MoneyPanel/Sugar/Icon", Part::Object},
                                       {"Map/BottomPanel", Part::Object},
                                       {"Map/Templates/Berry", Part::Image},
                                       {"Map/Templates/Sugar", Part::Image},
                                       {"Map/Templates/Star", Part::Image}};
        // Each truck adds eight fixed parts and one entry per badge star, eleven with three stars.
        // Numbers run from 1 to MapConfig::Trucks here but come from the config in Build, so a
        // restNum outside that range would not be covered.
        for (int restNum = 1; restNum <= MapConfig::Trucks; ++restNum) {
            for (const UiWidgetNeed& need :
                 {UiWidgetNeed{"Play", Part::Button}, UiWidgetNeed{"Play/Disc/Level", Part::Text},
                  UiWidgetNeed{"Play/Disc/Infinity", Part::Object}, UiWidgetNeed{"Locked", Part::Object},
                  UiWidgetNeed{"Locked/Soon", Part::Text}, UiWidgetNeed{"Unlocked", Part::Object},
                  UiWidgetNeed{"Lock", Part::Object}, UiWidgetNeed{"Lock/Text", Part::Text}}) {
                list.push_back({TruckPath(restNum, need.path), need.part});
            }
            for (int i = 1; i <= BadgeStars; ++i) {
                list.push_back({TruckPath(restNum, "Lock/Stars/Star" + std::to_string(i)), Part::Object});
            }
        }
        return list;
    }();
    return needs;
}

// The content is passed by reference and kept, so the caller must keep it alive as long as the
// builder.
std::unique_ptr<IMapSceneBuilder> MakeMapSceneBuilder(const GameContent& content, MapSceneOptions options) {
    return std::make_unique<MapSceneBuilder>(content, options);
}

}  // namespace Zuzuvidi
