/*
 * Builds a restaurant's level as game objects: camera, scenery, walkers and clients, kitchen, HUD
 * and windows, driven by the restaurant's layout. The builders run in a fixed order and leave
 * pointers in a shared Built record, so that later steps can wire themselves to earlier ones; the
 * scene owns the objects. Services that other components look up are bound in the scene's
 * container along the way. At the end the initializator receives the parts that need a start-up
 * call, with the level ahead of those that read its chosen configuration.
 */
#include "scenes/LevelSceneBuilder.h"

#include "meta/upgrades/LevelUpgradesPresetController.h"
#include "meta/upgrades/UpgradeDeliveryCheck.h"
#include "meta/upgrades/UpgradeEffect.h"
#include "meta/upgrades/UpgradeGradeComponents.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include "common/EnumTraits.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/animator/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/input/TouchArea.h"
#include "engine/render/DrawnWhenInView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/LevelInitializator.h"
#include "level/LevelTime.h"
#include "level/boosters/AssistEffectHandler.h"
#include "level/boosters/AssistEffectIcon.h"
#include "level/boosters/AutoDeliverySlot.h"
#include "level/boosters/BoostHandler.h"
#include "level/clients/Client.h"
#include "level/clients/ClientBehaviour.h"
#include "level/clients/ClientPoint.h"
#include "level/clients/ClientSpawner.h"
#include "level/clients/ClientTimeBar.h"
#include "level/clients/ClientsCountView.h"
#include "level/clients/ClientsGroup.h"
#include "level/clients/Glimble.h"
#include "level/clients/HappyComponent.h"
#include "level/clients/Like.h"
#include "level/clients/OrderView.h"
#include "level/clients/OrderViewSlot.h"
#include "level/clients/TumbloCake.h"
#include "level/clients/TumbloComponent.h"
#include "level/cooking/ClickableFoodSlot.h"
#include "level/cooking/ClickableFoodSource.h"
#include "level/cooking/ComponentSource.h"
#include "level/cooking/FoodSlot.h"
#include "level/cooking/Generator.h"
#include "level/cooking/SlotsGroup.h"
#include "level/cooking/TrashCan.h"
#include "level/dish/DishSound.h"
#include "level/dish/DishView.h"
#include "level/dish/FlyComponent.h"
#include "level/dish/FoodGroupSound.h"
#include "level/dish/SlotTimer.h"
#include "level/outcome/CakeButton.h"
#include "level/outcome/ComboHandler.h"
#include "level/outcome/DebugKeys.h"
#include "level/outcome/GameUI.h"
#include "level/outcome/GoalCounter.h"
#include "level/outcome/GoalViews.h"
#include "level/outcome/MoneyCounter.h"
#include "level/outcome/WinLose.h"
#include "meta/quests/QuestObserver.h"
#include "meta/windows/StartScreen.h"
#include "meta/windows/ZuzuvidiOnStartScreen.h"
#include "scenes/AdViews.h"
#include "scenes/LevelFlyingIconsBuilder.h"
#include "scenes/LevelWindowsBuilder.h"
#include "scenes/TutorialBuilder.h"
#include "scenes/views/LevelSounds.h"
#include "scenes/views/SaveNoticeView.h"
#include "scenes/views/UiViews.h"
#include "scenes/views/WorldViews.h"
#include "services/pool/ObjectPooler.h"
#include "services/scenes/OrthographicCameraSize.h"
#include "services/ui/UiLayoutBuilder.h"

namespace Zuzuvidi {
namespace {

using Engine::GameObject;
using Engine::Scene;
using Engine::Vector2;
using Engine::Vector3;

// Starts a kitchen generator with the level.
class GeneratorStarter : public Engine::Component, public ILevelGenerator {
public:
    explicit GeneratorStarter(Generator& generator) : _generator(generator) {}
    // A machine the level switched off (SourceLocker) stays off.
    void StartWork() override {
        // The state is read when the level makes the call, so the locker has to run before that; a
        // machine switched on afterwards is not started from here.
        if (_generator.GetGameObject().ActiveInHierarchy()) {
            _generator.StartWork();
        }
    }

private:
    // The generator sits on the same station object as this component, so the two share one
    // lifetime.
    Generator& _generator;
};

// Hides the food sources of the components the level locks, when the level has chosen its configuration,
// and a machine whose every product is locked (the drink machine of a level without drinks) with its slots.
class SourceLocker : public Engine::Component, public IInitializable {
public:
    // Both lists are filled by BuildLevelScene once the kitchen is built; the pointers are not
    // owned.
    std::vector<ComponentSource*> sources;
    std::vector<Generator*> machines;
    void Construct(Engine::Container& container) override { _level = &container.Get<Level>(); }
    void Initialize() override {
        // Without a chosen configuration there is no list of locked components, so sources and
        // machines stay as they were built.
        if (!_level->HasConfig()) {
            return;
        }
        const auto& locked = _level->Config().LockedComponents();
        for (auto* source : sources) {
            const bool isLocked =
                std::find(locked.begin(), locked.end(), source->_foodComponent) != locked.end();
            // Set both ways, so a source whose component is not locked is switched on as well.
            source->GetGameObject().SetActive(!isLocked);
        }
        for (auto* machine : machines) {
            // A machine goes off when nothing it makes is left: one that makes two drinks with one
            // of them locked keeps running. An empty product list would count as fully locked, but
            // BuildKitchen records a station as a machine only when its list has entries.
            const bool isLocked =
                std::all_of(machine->_foodComponents.begin(), machine->_foodComponents.end(),
                            [&](FoodComponentEnum made) {
                                return std::find(locked.begin(), locked.end(), made) != locked.end();
                            });
            // Only ever switched off: which slots a station shows is its upgrade's business.
            if (!isLocked) {
                continue;
            }
            machine->GetGameObject().SetActive(false);
            // The slots are objects of their own and not children of the station, so hiding the
            // station alone would leave them on screen and tappable.
            for (auto* slot : machine->_slots) {
                slot->GetGameObject().SetActive(false);
            }
        }
    }

private:
    Level* _level = nullptr;
};

// The touch area of a slot or a source; the tap handler on the same object listens to it.
void AddTouchArea(GameObject& object, Vector2 size) {
    object.AddComponent<Engine::TouchArea>().SetRectangle(size);
}

// The size is in world units and the order is one of the Layer values. The renderer is returned so
// that a caller can resize it later, as happens to a station's body when an upgrade look is
// applied.
Engine::SpriteRenderer& AddSprite(GameObject& object, const std::string& sprite, Vector2 size, int order) {
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSize(size);
    renderer.SetSortingOrder(order);
    return renderer;
}

// Sorting orders of the world, back to front. The spawner gives each walker its own order below zero (later
// walkers behind earlier ones), so the background sits far below them.
enum Layer {
    Background = -1000,
    Walkers = -1,
    // From here up everything draws over the walkers, so they pass behind the counter. The gaps of
    // ten leave room in between: a food source draws at Stations + 1 = 31, over the station bodies
    // and under the slots.
    Counter = 20,
    Stations = 30,
    Slots = 40,
    Clients = 50,
    Flying = 60
};

Pool::Prefab WalkerPrefab(const std::string& name, const std::string& look, ZuzuvidIkin skin, ClientType type,
                          const LevelSceneLayout& layout, const LevelSceneOptions& options) {
    // Local copies, so the closure below captures these two instead of the whole options and can
    // still build walkers when the pool calls it after the builder has returned.
    auto skeleton = options.walkerSkeleton;
    auto animator = options.walkerAnimator;
    const std::string sprite = layout.art.Walker(look);
    // The skeleton dresses the first kitchen's walkers in the skin named by their look, another kitchen's in
    // the skin named by their art.
    const std::string skinName = skeleton && skeleton->FindSkin(sprite) != nullptr ? sprite : look;
    return Pool::Prefab(name, [=](Scene& scene, GameObject* parent) -> GameObject& {
        auto& object = scene.CreateObject(name, parent);
        auto& walker = object.AddComponent<Glimble>(skin, 5.0f);
        // Skeleton and animator are used only as a pair; with either missing, the walker falls
        // back to a flat sprite that its view draws.
        if (skeleton && animator) {
            // The walker's animator (walking, hops on a dish, joy and sorrow on leaving) plays its skeleton.
            auto& body = object.AddComponent<Engine::SkeletonAnimation>();
            body.SetSkeletonData(skeleton);
            body.GetSkeleton().SetSkin(skinName);
            body.GetSkeleton().SetSlotsToSetupPose();
            body.SetSortingOrder(Walkers);
            object.AddComponent<Engine::Animator>().SetController(animator);
        } else {
            auto& view = object.AddComponent<Views::WalkerView>();
            view.sprite = sprite;
            view.walker = &walker;
            view.SetSortingOrder(Walkers);
        }
        // AnyDish and Forgetful walkers get no component of their own here. Their settings at the
        // counter come from the behaviour that BuildClients stores for each type.
        if (type == ClientType::Happy) {
            object.AddComponent<HappyComponent>();
        } else if (type == ClientType::Tumblo) {
            // The nested closure captures nothing and works on the scene it is handed, so it does
            // not depend on the walker's build call still running.
            object.AddComponent<TumbloComponent>(
                Pool::Prefab("TumbloCake", [](Scene& cakeScene, GameObject* cakeParent) -> GameObject& {
                    auto& cake = cakeScene.CreateObject("TumbloCake", cakeParent);
                    cake.AddComponent<TumbloCake>("fall");
                    AddSprite(cake, "ui/hud/booster_Cake", {0.8f, 0.8f}, Flying);
                    return cake;
                }));
        }
        return object;
    });
}

// Collects what the builders make so that later ones can reach it: the kitchen needs the level,
// the HUD needs the combo, the locker needs the sources and machines. The scene owns the objects;
// the record is a local of BuildLevelScene and is gone when that returns.
struct Built {
    Level* level = nullptr;
    ClientsGroup* clients = nullptr;
    LevelInitializator* initializator = nullptr;
    // These go to the initializator one by one, while the ui list below is handed to GameUI as a
    // whole.
    std::vector<IInitializable*> gameplay;
    std::vector<IInitializable*> ui;
    std::map<std::string, SlotsGroup*> stations;
    std::vector<ComponentSource*> sources;
    std::vector<Generator*> machines;
    TrashCan* trash = nullptr;
    ComboHandler* combo = nullptr;
};

// The loop a station makes while it cooks (a grill's sizzle), on the kitchen's mixer group.
void AddCookingSound(GameObject& station, const std::string& clip, const std::vector<FoodSlot*>& slots) {
    // One looping source serves the whole station rather than one per slot, so several dishes
    // cooking at once do not stack the same loop.
    auto& source = station.AddComponent<Engine::AudioSource>();
    source.SetClip(clip);
    source.SetLoop(true);
    source.SetVolume(0.6f);
    source.SetOutputGroup(station.GetScene().GetContainer().Get<Engine::AudioMixer>().FindGroup("Kitchen"));
    auto& sound = station.AddComponent<FoodGroupSound>();
    sound._cookingSound = &source;
    sound._slots = slots;
}

// The one-shot a slot makes when its dish is ready, once until the dish leaves or is thrown away.
void AddDishSound(GameObject& slotObject, DishView& view, const std::vector<DishEnum>& dishes) {
    auto& source = slotObject.AddComponent<Engine::AudioSource>();
    source.SetClip(Views::LevelSounds::CookedClip);
    source.SetVolume(0.7f);
    source.SetOutputGroup(
        slotObject.GetScene().GetContainer().Get<Engine::AudioMixer>().FindGroup("Kitchen"));
    auto& sound = slotObject.AddComponent<DishSound>();
    sound._audioSource = &source;
    view._dishSound = &sound;
    // Each dish the slot accepts is paired with the cooked state, so _cookedState must be set
    // before this runs; otherwise the pairs would hold its earlier value.
    for (DishEnum dish : dishes) {
        view._animations.push_back({dish, view._cookedState});
    }
}

void BuildCamera(Scene& scene) {
    auto& object = scene.CreateObject("Main Camera");
    object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetBackgroundColor(Engine::Color::FromHex(0x7FCDF2));
    camera.SetOrthographicSize(6.0f);
    object.AddComponent<OrthographicCameraSize>();
}

// The kitchen's picture (26 x 14.6 units around the origin, all a landscape screen shows) and, for a screen
// taller than that, the truck's roof above it and its body and the ground below it, each drawn only while
// the screen shows some of it.
void BuildTruck(Scene& scene, const LevelSceneArt& art, const std::string& kitchen) {
    constexpr float width = 26.0f;
    constexpr float kitchenTop = 7.3f;
    AddSprite(scene.CreateObject("Background"), kitchen, {width, 2.0f * kitchenTop}, Background);
    if (!art.roof.empty()) {
        constexpr float roofHeight = 7.6f;
        auto& roof = scene.CreateObject("TruckRoof");
        // Sprites are placed by their centre. The roof's centre is 7.3 + 7.6 / 2 = 11.1, which
        // puts its lower edge exactly on the kitchen's upper edge at 7.3.
        roof.GetTransform().SetPosition({0.0f, kitchenTop + roofHeight / 2.0f, 0.0f});
        AddSprite(roof, art.roof, {width, roofHeight}, Background);
        roof.AddComponent<Engine::DrawnWhenInView>();
    }
    // The lower edge of the picture so far. With a body it moves from -7.3 to -16.3 and the ground
    // starts there; without one the ground starts directly under the kitchen.
    float groundTop = -kitchenTop;
    if (!art.body.empty()) {
        constexpr float bodyHeight = 9.0f;
        auto& body = scene.CreateObject("TruckBody");
        body.GetTransform().SetPosition({0.0f, groundTop - bodyHeight / 2.0f, 0.0f});
        AddSprite(body, art.body, {width, bodyHeight}, Background);
        body.AddComponent<Engine::DrawnWhenInView>();
        groundTop -= bodyHeight;
    }
    // The pavement below the truck, so a tall screen that shows more than the truck's height shows ground
    // rather than sky.
    constexpr float groundHeight = 30.0f;
    auto& ground = scene.CreateObject("Ground");
    // Half the ground's height below that edge: -16.3 - 15 = -31.3 with a body, -7.3 - 15 = -22.3
    // without.
    ground.GetTransform().SetPosition({0.0f, groundTop - groundHeight / 2.0f, 0.0f});
    AddSprite(ground, art.ground, {width, groundHeight}, Background);
    ground.AddComponent<Engine::DrawnWhenInView>();
}

// Makes the walker pool, the client group with its behaviours, one client per layout point, and
// the spawner. The pooler is bound here, and the flying icons of the HUD add their group to it
// later, so this must run before BuildUi.
void BuildClients(Scene& scene, const LevelSceneLayout& layout, const LevelSceneOptions& options,
                  Built& built) {
    // Walker templates: eight regular looks and one per special client type, pooled at scene start.
    std::vector<ClientSpawner::RegularTemplate> regular;
    std::vector<Pool::Pool> pools;
    for (auto skin : AllValues<ZuzuvidIkin>()) {
        const std::string name(EnumName(skin));
        auto prefab = WalkerPrefab("Walker" + name, name, skin, ClientType::Regular, layout, options);
        // The same prefab is the spawner's template and the pool's stock. Two copies per look and
        // one per special type make 8 x 2 + 4 = 20 walkers to begin with.
        regular.push_back({prefab, skin});
        pools.emplace_back(prefab, 2);
    }
    std::map<ClientType, Pool::Prefab> special;
    for (ClientType type :
         {ClientType::Happy, ClientType::Tumblo, ClientType::AnyDish, ClientType::Forgetful}) {
        const std::string name(EnumName(type));
        special[type] = WalkerPrefab("Walker" + name, name, ZuzuvidIkin::Regular, type, layout, options);
        pools.emplace_back(special[type], 1);
    }
    std::vector<Pool::PoolGroup> groups;
    groups.emplace_back("Walkers", std::move(pools));
    scene.GetContainer().Bind(
        scene.CreateObject("ObjectPooler").AddComponent<Pool::ObjectPooler>(std::move(groups)));

    auto& groupObject = scene.CreateObject("Clients");
    auto& group = groupObject.AddComponent<ClientsGroup>();
    scene.GetContainer().Bind(group);
    scene.GetContainer().Bind<ILevelClients>(group);
    built.clients = &group;
    // Stops the build when a client type is added or removed, as the list of special types above
    // is written by hand: Regular plus those four makes five.
    static_assert(EnumCount<ClientType> == 5);
    for (auto type : AllValues<ClientType>()) {
        const auto& b = layout.behaviours.GetValue(type);
        // The behaviour objects live on the group's object so they last as long as the group.
        struct BehaviourHolder : Engine::Component {
            explicit BehaviourHolder(ClientBehaviour b) : behaviour(b) {}
            ClientBehaviour behaviour;
        };
        auto& holder =
            groupObject.AddComponent<BehaviourHolder>(ClientBehaviour({.OnlyOneOrder = b.onlyOneOrder,
                                                                       .WaitingTime = b.waitingTime,
                                                                       .Tips = b.tips,
                                                                       .AnyOrder = b.anyOrder}));
        group.SetClientBehaviour(type, holder.behaviour);
    }
    group.SetForbiddenOrders(layout.forbiddenOrders);

    std::vector<Client*> clients;
    for (std::size_t i = 0; i < layout.clientPoints.size(); ++i) {
        auto& object = scene.CreateObject("Client" + std::to_string(i + 1));
        object.GetTransform().SetPosition(layout.clientPoints[i].ToVector());
        auto& client = object.AddComponent<Client>();
        object.AddComponent<ClientPoint>();
        client.SetPoint(object.GetTransform());
        auto& barObject = scene.CreateObject("PatienceBar", &object);
        // The two lists match by index: green with 0.6, yellow with 0.3 and red with 0.0, so a
        // state added to one needs its number in the other.
        auto& bar = barObject.AddComponent<ClientTimeBar>(std::vector<std::string>{"green", "yellow", "red"},
                                                          std::vector<float>{0.6f, 0.3f, 0.0f});
        // The bubble on its own object: it hides itself between clients, never the client's position.
        auto& bubble = scene.CreateObject("Order", &object);
        std::vector<OrderViewSlot*> slots;
        for (int s = 0; s < 3; ++s) {
            slots.push_back(&scene.CreateObject("OrderSlot" + std::to_string(s), &bubble)
                                 .AddComponent<OrderViewSlot>(3, layout.art.OrderFolder() + "AnyOrder"));
        }
        auto& order = bubble.AddComponent<OrderView>(0.6f, 0.6f);
        order.SetSlots(slots);
        auto& likeObject = scene.CreateObject("Like", &object);
        auto& like = likeObject.AddComponent<UI::Like>();
        auto& likeImage = likeObject.AddComponent<Engine::Image>();
        likeImage.SetRaycastTarget(false);
        likeImage.SetEnabled(false);  // the client view draws the heart in the world
        like.SetImage(&likeImage);
        client.SetLike(like);
        auto& view = object.AddComponent<Views::ClientView>();
        view.client = &client;
        view.order = &order;
        view.bar = &bar;
        view.like = &likeObject;
        view.orderPrefix = layout.art.OrderFolder();
        view.componentPrefix = layout.art.ComponentFolder();
        view.SetSortingOrder(Clients);
        clients.push_back(&client);
    }
    // Handed over once, after the loop, so the group gets complete clients with their like and
    // view in place, in the order of the layout's points.
    group.SetClients(clients);

    std::vector<Engine::Transform*> spawnPoints;
    for (std::size_t i = 0; i < layout.spawnPoints.size(); ++i) {
        auto& point = scene.CreateObject("SpawnPoint" + std::to_string(i + 1));
        point.GetTransform().SetPosition(layout.spawnPoints[i].ToVector());
        spawnPoints.push_back(&point.GetTransform());
    }
    auto& spawner = scene.CreateObject("ClientSpawner").AddComponent<ClientSpawner>();
    spawner.SetSpawnPoints(spawnPoints);
    spawner.SetRegularTemplates(regular);
    // The map holds the four special types; regular walkers came through SetRegularTemplates, with
    // a skin for each.
    for (auto& [type, prefab] : special) {
        spawner.SetTypeTemplate(type, prefab);
    }
}

// The station's body at its upgrade level (a bigger body for more slots), and its flash in the first level
// after an upgrade.
void AddUpgradeLooks(GameObject& object, Engine::SpriteRenderer& body, const StationLayout& station,
                     const std::shared_ptr<const UpgradeShopItem>& item) {
    auto& flash = object.AddComponent<UpgradeEffect>();
    flash._upgradeItem = item;
    flash._renderer = &body;
    // The flash above is added in any case. Without looks in the layout, or without an upgrade
    // type on the item, the station keeps the position and size BuildKitchen gave it.
    if (station.looks.empty() || !item->UpgradeType().Enabled()) {
        return;
    }
    auto& looks = object.AddComponent<ActionByGrade>();
    looks._upgradeItem = Optional<UpgradeEnum>(item->UpgradeType().Value());
    for (const StationLook& look : station.looks) {
        // One action per look, kept in the layout's order. The look is captured by value because
        // the action runs after the loop, while the object and its body live in the scene beside
        // this component.
        looks._gradeEvents.push_back([&object, &body, look] {
            object.GetTransform().SetPosition(look.position.ToVector());
            body.SetSize(look.size);
        });
    }
}

// Works in two passes over the stations, then adds the food sources. The first pass makes a group
// for each station; the second fills the groups with slots. It needs built.level for the
// generators and leaves the stations, sources, machines and trash can in built.
void BuildKitchen(Scene& scene, const RestaurantContent& restaurant, const LevelSceneOptions& options,
                  Built& built) {
    const auto& layout = restaurant.layout;
    auto& trashObject = scene.CreateObject("TrashCan");
    trashObject.GetTransform().SetPosition(layout.trash.ToVector());
    built.trash = &trashObject.AddComponent<TrashCan>();
    built.trash->_clickState = "use";
    AddSprite(trashObject, layout.art.trash, {1.1f, 1.3f}, Stations);

    // Stations first, so a slot can name the station it passes dishes to.
    std::map<std::string, GameObject*> stationObjects;
    for (const auto& station : layout.stations) {
        auto& object = scene.CreateObject(station.name);
        object.GetTransform().SetPosition(station.position.ToVector());
        auto& group = object.AddComponent<SlotsGroup>();
        if (!station.upgrade.empty()) {
            group._upgradeItem = FindUpgradeShopItem(restaurant.upgrades, station.upgrade);
        }
        auto& body = AddSprite(object, station.sprite, station.size, Stations);
        // Empty both for a station without an upgrade and for a name whose lookup gave no shop
        // item; neither gets upgrade looks.
        if (group._upgradeItem) {
            AddUpgradeLooks(object, body, station, group._upgradeItem);
        }
        // Stations are found by name from here on, by a slot's next station and by a food source,
        // so names must be unique within a layout: a second station of the same name would replace
        // the first in both maps.
        built.stations[station.name] = &group;
        stationObjects[station.name] = &object;
    }
    for (const auto& station : layout.stations) {
        SlotsGroup& group = *built.stations[station.name];
        std::vector<FoodSlot*> slots;
        for (std::size_t i = 0; i < station.slots.size(); ++i) {
            auto& object = scene.CreateObject(station.name + "Slot" + std::to_string(i + 1));
            // Slot positions are world positions, as the slot has no parent. A look that moves the
            // station's body leaves its slots where they are.
            object.GetTransform().SetPosition(station.slots[i].ToVector());
            auto& slot = object.AddComponent<FoodSlot>();
            slot.AcceptableDishes = station.acceptableDishes;
            slot._cookTime = station.cookTime;
            slot._burnTime = station.burnTime;
            slot._isBurnable = station.burnable;
            slot._isFlyable = station.flyable;
            slot._trash = built.trash;
            if (!station.next.empty()) {
                // The next name must be a station of this layout. It may come later in the list,
                // because the slot keeps a pointer to the group and the group need not have its
                // slots yet.
                slot._slots = built.stations[station.next];
            }
            auto& dishView = object.AddComponent<DishView>();
            dishView._rawState = "raw";
            dishView._cookedState = "cooked";
            dishView._burntState = "burnt";
            dishView._emptyState = "empty";
            dishView._sendState = "send";
            slot._dishView = &dishView;
            if (options.sounds) {
                AddDishSound(object, dishView, station.acceptableDishes);
            }
            auto& fly = object.AddComponent<FlyComponent>();
            fly._duration = layout.flightDuration;
            fly._height = layout.flightHeight;
            // The dish in flight is a separate object, so it can travel while the slot stays in
            // place with its touch area. Its view is linked to the slot's view further down.
            auto& copy = scene.CreateObject(object.Name() + "Flying");
            fly._flyingCopy = &copy;
            auto& timer = object.AddComponent<SlotTimer>();
            timer._slot = &slot;
            auto& click = object.AddComponent<ClickableFoodSlot>();
            click._foodSlot = &slot;
            // A slot that serves clients (it passes its dishes to no other station) delivers by itself while
            // the auto-delivery booster is on.
            if (station.next.empty()) {
                object.AddComponent<AutoDeliverySlot>();
            }
            AddTouchArea(object, station.slotSize);
            auto& view = object.AddComponent<Views::SlotView>();
            view.slot = &slot;
            view.timer = &timer;
            view.plateSprite = station.slotSprite;
            view.smokeSprite = layout.art.smoke;
            view.plateSize = station.slotSize;
            // Slightly smaller than the plate, so a rim stays visible: a slot 1.2 wide gets a dish
            // 1.14 wide.
            view.dishSize = {station.slotSize.x * 0.95f, station.slotSize.y * 0.95f};
            view.SetSortingOrder(Slots);
            auto& flying = copy.AddComponent<Views::FlyingDishView>();
            flying.from = &view;
            flying.SetSortingOrder(Flying);
            slots.push_back(&slot);
        }
        group._foodSlots = slots;
        if (options.sounds && !station.cookingSound.empty()) {
            AddCookingSound(*stationObjects[station.name], station.cookingSound, slots);
        }
        if (!station.generator.empty()) {
            // The generator works on this station's own slots and is not started here. The level
            // gets a starter on the same object to call, and the machine is recorded so that the
            // locker can switch it off when its products are locked.
            auto& generator = stationObjects[station.name]->AddComponent<Generator>();
            generator._isAutomatic = true;
            generator._oneSlotPerTime = true;
            generator._slots = slots;
            generator._foodComponents = station.generator;
            built.machines.push_back(&generator);
            built.level->AddGenerator(
                stationObjects[station.name]->AddComponent<GeneratorStarter>(generator));
        }
    }
    for (const auto& source : layout.sources) {
        auto& object = scene.CreateObject("Source" + std::string(EnumName(source.component)));
        object.GetTransform().SetPosition(source.position.ToVector());
        auto& component = object.AddComponent<ComponentSource>();
        component._foodComponent = source.component;
        // The source is tied to this station's group by name, so the layout must name one of its
        // own stations.
        component._slotsGroup = built.stations[source.station];
        component._clickState = "tap";
        auto& click = object.AddComponent<ClickableFoodSource>();
        click._foodSource = &component;
        AddTouchArea(object, {1.15f, 1.05f});
        auto& view = object.AddComponent<Views::SourceView>();
        view.source = &component;
        view.iconPrefix = layout.art.ComponentFolder();
        view.traySprite = layout.art.sourceTray;
        view.SetSortingOrder(Stations + 1);
        built.sources.push_back(&component);
    }
}

// Turns a missing layout into an exception that names the file, so the build stops here rather
// than at a null pointer further on. The returned reference points into the content and is valid
// while the content is.
const UiLayout& RequiredLayout(const GameContent& content, const std::string& name) {
    const UiLayout* layout = content.Layout(name);
    if (layout == nullptr) {
        throw std::logic_error("Level scene: no layout layouts/" + name + ".json in the content");
    }
    return *layout;
}

// The HUD, the start screen and the level's windows, each built from its layout; the views reach the
// widgets by name.
void BuildUi(Scene& scene, const GameContent& content, const RestaurantContent& restaurant,
             const LevelSceneOptions& options, Built& built, bool adventure) {
    // Parts are added to this canvas in drawing order, back to front: HUD, flying icons, start
    // screen, windows.
    auto& canvasObject = scene.CreateObject("GameUI");
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(10);
    auto& hud = canvasObject.AddComponent<Views::HudView>();
    // The clock and the money counter are not set here, as Built does not carry them;
    // BuildLevelScene fills both in at its end.
    hud.level = built.level;
    auto& gameUI = canvasObject.AddComponent<UI::GameUI>();
    scene.GetContainer().Bind(gameUI);
    const TextTable& texts = content.Texts();

    const auto hudWidgets = BuildUiLayout(scene, canvasObject, RequiredLayout(content, "hud"), texts);
    hud.goalIcon = &hudWidgets.Image("GoalPanel/Icon");
    hud.goalFill = &hudWidgets.Image("GoalPanel/Bar/Fill");
    hud.goalText = &hudWidgets.Text("GoalPanel/Count");
    auto& goalView = hudWidgets.Object("GoalPanel").AddComponent<GoalCounterView>();
    hud.goal = &goalView;
    built.ui.push_back(&goalView);
    // The chosen assistant's icon beside the bonus goal; hidden without an assistant.
    auto& assistIcon = hudWidgets.Object("AssistIcon").AddComponent<AssistEffectIcon>();
    assistIcon._iconImage = &hudWidgets.Image("AssistIcon");
    for (auto assist : AllValues<GlimbleAssist>()) {
        if (assist != GlimbleAssist::None) {
            assistIcon._assistSprites.SetValue(assist, "ui/hud/assist_" + std::string(EnumName(assist)));
        }
    }
    built.ui.push_back(&assistIcon);
    hud.bonusPanel = &hudWidgets.Object("BonusGoal");
    hud.bonusIcon = &hudWidgets.Image("BonusGoal/Icon");
    hud.clockPanel = &hudWidgets.Object("TimePanel");
    hud.timeIcon = &hudWidgets.Image("TimePanel/Icon");
    hud.timeText = &hudWidgets.Text("TimePanel/Text");
    auto& clientsCount = hud.clockPanel->AddComponent<ClientsCountView>();
    hud.clientsLeft = &clientsCount;
    built.ui.push_back(&clientsCount);
    hud.moneyPanel = &hudWidgets.Object("MoneyPanel");
    hud.moneyText = &hudWidgets.Text("MoneyPanel/Text");
    hud.comboPanel = &hudWidgets.Object("ComboPanel");
    hud.comboText = &hudWidgets.Text("ComboPanel/Text");
    hud.comboFill = &hudWidgets.Image("ComboPanel/Timer");
    hud.combo = built.combo;
    hud.cakeText = &hudWidgets.Text("CakeButton/Count");
    auto& cake = hudWidgets.Object("CakeButton").AddComponent<UI::CakeButton>();
    cake._btn = &hudWidgets.Button("CakeButton");
    hud.cake = &cake;

    // The flying icons over the HUD, under the start screen and the windows.
    BuildFlyingIcons(scene, scene.CreateObject("FlyingIcons", &canvasObject), hudWidgets, options.sounds);

    // The start screen: a tap anywhere plays.
    const auto startWidgets = BuildUiLayout(scene, canvasObject, RequiredLayout(content, "start"), texts);
    auto& start = startWidgets.Object("StartScreen");
    auto& startView = start.AddComponent<Views::StartScreenView>();
    startView.screen = &start.AddComponent<UI::StartScreen>();
    startView.playButton = &startWidgets.Button("StartScreen");
    startView.title = &startWidgets.Text("StartScreen/Panel/Title");
    startView.goalIcon = &startWidgets.Image("StartScreen/Panel/GoalIcon");
    startView.goalLine = &startWidgets.Text("StartScreen/Panel/Goal");
    startView.bonusLine = &startWidgets.Text("StartScreen/Panel/Bonus");
    // The chosen assistant beside the panel.
    auto& assistant = start.AddComponent<UI::ZuzuvidiOnStartScreen>();
    for (auto assist : AllValues<GlimbleAssist>()) {
        const std::string path = "StartScreen/Assistant/" + std::string(EnumName(assist));
        // Asked first, as the layout need not have a picture for each assistant; the entry then
        // stays unset.
        if (assist != GlimbleAssist::None && startWidgets.Has(path)) {
            assistant._zuzuvidi.SetValue(assist, &startWidgets.Object(path));
        }
    }
    built.ui.push_back(&assistant);
    // Over the panel: that the saved game could not be read, when so.
    auto& saveNotice = start.AddComponent<Views::SaveNoticeView>();
    saveNotice.text = &startWidgets.Text("StartScreen/SaveNotice");
    // The screen is built in both cases, so its views exist either way. When it is not wanted, the
    // game UI gets null and the object is switched off, so it neither covers the HUD nor takes
    // taps.
    gameUI._startScreen = options.startScreen ? &startView : nullptr;
    if (!options.startScreen) {
        start.SetActive(false);
    }

    // The win, lose, pause and confirmation windows, over the HUD and the start screen.
    BuildLevelWindows(scene, canvasObject, content, hudWidgets, adventure);
    // The restaurant's tutorials, over the HUD and under the windows.
    BuildLevelTutorial(scene, content, options.tutorials ? restaurant.config.RestNum() : 0,
                       hudWidgets.Object("GoalPanel"), hudWidgets.Object("BonusGoal"),
                       hudWidgets.Object("TimePanel"), hudWidgets.Object("PauseButton"));

    if (options.debugKeys) {
        canvasObject.AddComponent<DebugKeys>();
    }
    // Taken last, as the views above append to the list one after another; one added to built.ui
    // after this line would not reach GameUI.
    gameUI._initializables = built.ui;
}

}  // namespace

// Runs the builders in the order their links need: events and menu first, then the level and its
// counters, the clients (which bind the pooler), the kitchen (which adds generators to the level),
// and the UI. The level is not started here; the initializator is only given its list.
void BuildLevelScene(Scene& scene, const GameContent& content, const RestaurantContent& restaurant,
                     const LevelSceneOptions& options) {
    auto& container = scene.GetContainer();
    const auto& layout = restaurant.layout;
    // Scene services; the scene's own events first, every part of the level announces through them.
    container.BindNew<LevelEvents>();
    auto& services = scene.CreateObject("SceneContext");
    // A component gives the menu an owner in the scene, so the object bound in the container lasts
    // as long as the level does.
    struct MenuHolder : Engine::Component {
        FoodMenu menu;
    };
    auto& menu = services.AddComponent<MenuHolder>();
    menu.menu.Menu = restaurant.menu;
    container.Bind(menu.menu);
    BuildAdsUIBlocker(scene, content);

    BuildCamera(scene);
    if (options.sounds) {
        scene.CreateObject("LevelSounds").AddComponent<Views::LevelSounds>().musicClip = layout.music;
    }
    BuildTruck(scene, layout.art, layout.background);
    auto& counter = scene.CreateObject("Counter");
    counter.GetTransform().SetPosition(layout.counter.ToVector());
    AddSprite(counter, layout.counterSprite, {26.0f, 2.4f}, Counter);

    Built built;
    auto& levelObject = scene.CreateObject("Level");
    built.level = &levelObject.AddComponent<Level>();
    built.level->SetRestaurant(restaurant.config);
    container.Bind(*built.level);
    // Deliveries that arrived, then the level's forced grades, before anything reads an upgrade level.
    auto& upgrades = scene.CreateObject("Upgrades");
    upgrades.AddComponent<UpgradeDeliveryCheck>().items = restaurant.upgrades;
    upgrades.AddComponent<LevelUpgradesPresetController>().presets = restaurant.catalogue.presets;
    auto& money = levelObject.AddComponent<MoneyCounter>();
    money._tipsMultipliers = layout.tipsMultipliers;
    container.Bind(money);
    built.level->SetMoneyCounter(money);
    // All four counters are made and registered under their goals, because the level has not
    // chosen its configuration yet and its goal is still unknown.
    built.level->SetGoalCounter(LevelGoals::Clients, levelObject.AddComponent<ClientGoalCounter>());
    built.level->SetGoalCounter(LevelGoals::Money, levelObject.AddComponent<MoneyGoalCounter>());
    built.level->SetGoalCounter(LevelGoals::Dishes, levelObject.AddComponent<DishGoalCounter>());
    built.level->SetGoalCounter(LevelGoals::Likes, levelObject.AddComponent<LikesGoalCounter>());
    auto& clockObject = scene.CreateObject("LevelTime");
    // Switched off before the clock is added, so it does not run until something turns the object
    // on. The initializator is still given the clock below.
    clockObject.SetActive(false);
    auto& clock = clockObject.AddComponent<LevelTime>();
    const bool adventure = restaurant.config.RestNum() == Level::AdventureRestaurant;
    // Both branches give a WinLose reference, so the judge is bound under the base type and other
    // parts look it up without knowing which of the two is running.
    WinLose& judge = adventure ? levelObject.AddComponent<WinLoseAdv>() : levelObject.AddComponent<WinLose>();
    container.Bind(judge);
    levelObject.AddComponent<QuestObserver>();
    // The combo counts on the level's object: the HUD hides its combo panel while the combo is 1 or less, and
    // a hidden object is not updated, so a combo kept there would never run out at 1.
    built.combo = &levelObject.AddComponent<ComboHandler>();
    built.combo->_comboTime = layout.comboTime;
    container.Bind(*built.combo);
    built.gameplay.push_back(built.combo);

    BuildClients(scene, layout, options, built);
    BuildKitchen(scene, restaurant, options, built);

    // Must follow BuildKitchen, which fills the source and machine lists copied here.
    auto& locker = levelObject.AddComponent<SourceLocker>();
    locker.sources = built.sources;
    locker.machines = built.machines;

    built.initializator = &levelObject.AddComponent<LevelInitializator>();
    // Gameplay first (the level before everything that reads its configuration), the UI list after.
    built.initializator->Add(*built.level);
    built.initializator->Add(clock);
    built.initializator->Add(*built.clients);
    // After the level, because the locker reads the level's configuration in its Initialize; ahead
    // of it the locker would find none and hide nothing.
    built.initializator->Add(locker);
    // Uses the pooler from BuildClients and the level and combo in built, so it cannot move above
    // them.
    BuildUi(scene, content, restaurant, options, built, adventure);
    for (auto* initializable : built.gameplay) {
        built.initializator->Add(*initializable);
    }
    // Nothing in this function makes the boost handler; it must be bound in the container by now.
    built.initializator->Add(container.Get<BoostHandler>());
    // The judge comes last, when the parts it judges are already on the list ahead of it.
    built.initializator->Add(judge);
    auto* hud = scene.FindObjectOfType<Views::HudView>(true);
    if (hud) {
        hud->clock = &clock;
        hud->money = &money;
    }
}

}  // namespace Zuzuvidi
