#pragma once
// A map scene in a test world: the progress services, three trucks of a small restaurant set (3 regular
// levels and 2 infinite ones each; truck 2 opens after 2 levels of restaurant 1, truck 3 after 2 of
// restaurant 2), their badges, labels and reward effects on a canvas, and recording stand-ins for the
// briefing, the refill popup, the lives view and the map tutorial.

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/display/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/MapHandOff.h"
#include "level/config/RestarauntConfig.h"
#include "level/support/ProgressFixture.h"
#include "meta/map/Map.h"
#include "meta/map/MapCounterPulse.h"
#include "meta/map/MapFoodTruck.h"
#include "meta/map/MapLockBadge.h"
#include "meta/map/MapResourcesEmitter.h"
#include "meta/map/MapStarEmitter.h"
#include "meta/map/MapWindows.h"
#include "services/pool/ObjectPooler.h"

namespace MapTest {

// Keeps the latest SetInfo and counts Show separately, so a test can tell a filled window from one
// that was opened. Raising `clickPlay` stands for the player's press on play.
struct FakeBriefing : Zuzuvidi::IBriefingWindow {
    struct Info {
        int restNum = 0;
        int levelNum = 0;
        const Zuzuvidi::LevelConfig* level = nullptr;
        bool isBonus = false;
    };
    void SetInfo(const Zuzuvidi::RestarauntConfig& restaurant, int levelNum,
                 const Zuzuvidi::LevelConfig& level, bool isBonusLevel) override {
        // Stores the level's address, not a copy, so a test can check which config object was
        // passed. It is valid only while that config lives.
        info = Info{restaurant.RestNum(), levelNum, &level, isBonusLevel};
    }
    void Show() override { ++shown; }
    Engine::Event<>& ClickPlayHandler() override { return clickPlay; }
    Info info;
    int shown = 0;
    Engine::Event<> clickPlay;
};

// Starts with five lives; a test sets `lives` to 0 to act as a player who has run out.
struct FakeLives : Zuzuvidi::ILivesView {
    int LivesCount() const override { return lives; }
    int lives = 5;
};

struct FakeRefillPopup : Zuzuvidi::IRefillLivesPopup {
    void Show(Zuzuvidi::ILivesView& view) override {
        ++shown;
        // Keeps the address, so a test can compare it with the fixture's own `lives`.
        shownFor = &view;
    }
    int shown = 0;
    Zuzuvidi::ILivesView* shownFor = nullptr;
};

struct FakeTutorial : Zuzuvidi::IMapTutorial {
    void Initialize() override { ++initialized; }
    bool IsActiveStep() const override { return activeStep; }
    bool activeStep = false;
    int initialized = 0;
};

// Clients and target share one number, which also serves as a mark to tell the levels apart.
inline Zuzuvidi::LevelConfig Level(int target) {
    return Zuzuvidi::LevelConfig({.ClientNum = target, .LevelTarget = target});
}

// Targets differ within a restaurant: 1, 2 and 3 are regular levels, 10 and 11 infinite ones. A
// level with target 10 is thus the first infinite one.
inline Zuzuvidi::RestarauntConfig Restaurant(int restNum) {
    return Zuzuvidi::RestarauntConfig({.RestNum = restNum,
                                       .SceneName = "Restaurant" + std::to_string(restNum),
                                       .FoodTruckName = "Truck" + std::to_string(restNum),
                                       .Levels = {Level(1), Level(2), Level(3)},
                                       .InfiniteLevels = {Level(10), Level(11)}});
}

// Plain pointers to objects the scene owns; they must not be used once the world is gone.
struct TruckParts {
    Zuzuvidi::MapFoodTruck* truck = nullptr;
    Zuzuvidi::MapLockBadge* lock = nullptr;
    Engine::Text* lockText = nullptr;
    Engine::Text* levelText = nullptr;
    Engine::GameObject* infinity = nullptr;
    Engine::Button* play = nullptr;
    Zuzuvidi::MapResourcesEmitter* shower = nullptr;
    Zuzuvidi::MapStarEmitter* star = nullptr;
};

class MapFixture {
public:
    // Must equal the number of entries in `Levels` in Restaurant(), which doesn't read this
    // constant.
    static constexpr int RegularLevels = 3;
    static constexpr int ToUnlockNext = 2;

    MapFixture() {
        fixture.world.World().ProjectContainer().Bind(screen);
        auto& container = fixture.world.Container();
        container.Bind<Zuzuvidi::IBriefingWindow>(briefing);
        container.Bind<Zuzuvidi::IRefillLivesPopup>(popup);
        for (int restNum = 1; restNum <= 3; ++restNum) {
            // Held by unique_ptr so each config keeps its address while the vector grows; the
            // trucks store raw pointers to them.
            restaurants.push_back(std::make_unique<Zuzuvidi::RestarauntConfig>(Restaurant(restNum)));
        }
    }

    Zuzuvidi::ProgressManager& Progress() { return *fixture.progress; }
    Zuzuvidi::MapHandOff& HandOff() {
        return fixture.world.World().ProjectContainer().Get<Zuzuvidi::MapHandOff>();
    }
    void SetLevels(int restNum, int count) {
        // Writes straight to the store, not through ProgressManager: SetLevels(2, 3) puts 3 under
        // "LevelNum2".
        fixture.store.SetInt("LevelNum" + std::to_string(restNum), count);
    }

    // Builds the map scene; it starts on the next frame.
    void Build(bool withTutorial = false) {
        auto& scene = fixture.world.Scene();
        // Components are added and wired by hand between BeginBuild and EndBuild, so they wake
        // with their fields already set.
        scene.BeginBuild();
        scene.GetContainer().Bind(
            scene.CreateObject("ObjectPooler").AddComponent<Zuzuvidi::Pool::ObjectPooler>());
        auto& canvasObject = scene.CreateObject("MapUI");
        canvasObject.AddComponent<Engine::RectTransform>();
        canvasObject.AddComponent<Engine::Canvas>();
        // Both anchors sit at the parent's lower left corner, so `at` counts from there and not
        // from the parent's middle. The explicit `auto&` return type hands back the object itself
        // instead of a copy.
        auto rect = [&](const std::string& name, Engine::GameObject& parent, Engine::Vector2 at) -> auto& {
            auto& object = scene.CreateObject(name, &parent);
            auto& r = object.AddComponent<Engine::RectTransform>();
            r.SetAnchors({0, 0}, {0, 0});
            r.SetSizeDelta({80, 80});
            r.SetAnchoredPosition(at);
            return object;
        };
        auto& berries = rect("Berries", canvasObject, {200, 1000});
        berryCounter = &berries.AddComponent<Zuzuvidi::MapCounterPulse>();
        auto& sugar = rect("Sugar", canvasObject, {500, 1000});
        sugarCounter = &sugar.AddComponent<Zuzuvidi::MapCounterPulse>();
        auto& berryTemplate = rect("BerryIcon", canvasObject, {0, 0});
        berryTemplate.AddComponent<Engine::Image>().SetSprite("ui/hud/berry");
        // Inactive, so the template itself doesn't show on the map.
        berryTemplate.SetActive(false);
        auto& starTemplate = rect("StarIcon", canvasObject, {0, 0});
        starTemplate.AddComponent<Engine::Image>().SetSprite("ui/hud/star");
        starTemplate.SetActive(false);

        auto& mapObject = scene.CreateObject("Map");
        map = &mapObject.AddComponent<Zuzuvidi::Map>();
        if (withTutorial) {
            map->_tutorialController = &tutorial;
        }
        for (int restNum = 1; restNum <= 3; ++restNum) {
            // Trucks stand at x = 400, 800 and 1200, all at the same height.
            const Engine::Vector2 at{400.0f * restNum, 500.0f};
            auto& truckObject = rect("Truck" + std::to_string(restNum), canvasObject, at);
            TruckParts parts;
            parts.truck = &truckObject.AddComponent<Zuzuvidi::MapFoodTruck>();
            auto& truck = *parts.truck;
            truck._restNum = restNum;
            truck._restarauntConfig = restaurants[restNum - 1].get();
            truck._levelsToUnlockNext = ToUnlockNext;
            // The first truck has no restaurant before it, so its threshold is 0. The 2 for the
            // others repeats ToUnlockNext as a literal; change both together.
            truck._levelsInPrevToUnlockSelf = restNum == 1 ? 0 : 2;
            auto& play = rect("Play", truckObject, {0, 0});
            parts.play = &play.AddComponent<Engine::Button>();
            truck._playBtn = parts.play;
            auto& badge = rect("Lock", truckObject, {0, 100});
            parts.lock = &badge.AddComponent<Zuzuvidi::MapLockBadge>();
            truck._lock = parts.lock;
            parts.lockText = &rect("LockText", badge, {0, 0}).AddComponent<Engine::Text>();
            truck._lockText = parts.lockText;
            parts.levelText = &rect("Level", truckObject, {0, -100}).AddComponent<Engine::Text>();
            truck._lvlNumText = parts.levelText;
            parts.infinity = &rect("Infinity", truckObject, {0, -100});
            truck._infinityIcon = parts.infinity;
            truck.lockedTruck = &rect("Locked", truckObject, {0, 0});
            truck.unlockedTruck = &rect("Unlocked", truckObject, {0, 0});
            // All three trucks share one lives view, so a single change to `lives` reaches each of
            // them.
            truck._livesView = &lives;
            parts.shower = &truckObject.AddComponent<Zuzuvidi::MapResourcesEmitter>();
            parts.shower->_startTransform = truckObject.GetComponent<Engine::RectTransform>();
            parts.shower->_berryTarget = berryCounter;
            parts.shower->_sugarTarget = sugarCounter;
            parts.shower->_berryTemplate = &berryTemplate;
            parts.shower->_sugarTemplate = &berryTemplate;
            truck._resourceEmitter = parts.shower;
            parts.star = &truckObject.AddComponent<Zuzuvidi::MapStarEmitter>();
            parts.star->_startTransform = truckObject.GetComponent<Engine::RectTransform>();
            // The star is aimed at the badge of the truck that carries the emitter, not at another
            // truck's.
            parts.star->_target = badge.GetComponent<Engine::RectTransform>();
            parts.star->_starTemplate = &starTemplate;
            truck._starEmitter = parts.star;
            map->_foodTrucks.push_back(&truck);
            // Copied only after all pointers are filled in. Trucks are added in restaurant order,
            // so restaurant 2 is trucks[1], here and in the map's own list.
            trucks.push_back(parts);
        }
        scene.EndBuild();
    }

    // Events sent so far: named log moments ("log", name) or progression events ("progression", progression
    // 1).
    int Sent(const std::string& kind, const std::string& name) const {
        int count = 0;
        for (const auto& event : fixture.analytics->Sent()) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            const bool progression = event.name.rfind("progression:", 0) == 0;
            if (kind == "progression") {
                // Progression events are counted whatever backend they went to; the other kinds
                // must match both backend and name.
                count += progression && event.Field("progression1") == name ? 1 : 0;
            } else {
                count += event.backend == kind && event.name == name ? 1 : 0;
            }
        }
        return count;
    }

    // The stand-ins and the content outlive the world that refers to them.
    Engine::Screen screen{1920, 1080};
    FakeBriefing briefing;
    FakeRefillPopup popup;
    FakeLives lives;
    FakeTutorial tutorial;
    std::vector<std::unique_ptr<Zuzuvidi::RestarauntConfig>> restaurants;
    ProgressFixture fixture;
    // Null until Build has run, as are the two counters below.
    Zuzuvidi::Map* map = nullptr;
    Zuzuvidi::MapCounterPulse* berryCounter = nullptr;
    Zuzuvidi::MapCounterPulse* sugarCounter = nullptr;
    std::vector<TruckParts> trucks;
};

}  // namespace MapTest
