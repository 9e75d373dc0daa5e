#include "scenes/LevelSceneBuilder.h"

#include <algorithm>
#include <map>
#include <memory>

#include "common/EnumTraits.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/animator/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/input/TouchArea.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/LevelInitializator.h"
#include "level/LevelTime.h"
#include "level/boosters/AssistEffectHandler.h"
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
#include "level/dish/DishView.h"
#include "level/dish/FlyComponent.h"
#include "level/dish/SlotTimer.h"
#include "level/outcome/CakeButton.h"
#include "level/outcome/ComboHandler.h"
#include "level/outcome/DebugKeys.h"
#include "level/outcome/GameUI.h"
#include "level/outcome/GoalCounter.h"
#include "level/outcome/GoalViews.h"
#include "level/outcome/MoneyCounter.h"
#include "level/outcome/WinLose.h"
#include "scenes/views/LevelSounds.h"
#include "scenes/views/UiViews.h"
#include "scenes/views/WorldViews.h"
#include "services/ads/AdsUIBlocker.h"
#include "services/pool/ObjectPooler.h"
#include "services/scenes/OrthographicCameraSize.h"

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
    void StartWork() override { _generator.StartWork(); }

private:
    Generator& _generator;
};

// Hides the food sources of the components the level locks, when the level has chosen its configuration.
class SourceLocker : public Engine::Component, public IInitializable {
public:
    std::vector<ComponentSource*> sources;
    void Construct(Engine::Container& container) override { _level = container.TryGet<Level>(); }
    void Initialize() override {
        if (!_level || !_level->HasConfig()) {
            return;
        }
        const auto& locked = _level->Config().LockedComponents();
        for (auto* source : sources) {
            const bool isLocked =
                std::find(locked.begin(), locked.end(), source->_foodComponent) != locked.end();
            source->GetGameObject().SetActive(!isLocked);
        }
    }

private:
    Level* _level = nullptr;
};

// The touch area of a slot or a source; the tap handler on the same object listens to it.
void AddTouchArea(GameObject& object, Vector2 size) {
    object.AddComponent<Engine::TouchArea>().SetRectangle(size);
}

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
    Counter = 20,
    Stations = 30,
    Slots = 40,
    Clients = 50,
    Flying = 60
};

Pool::Prefab WalkerPrefab(const std::string& name, const std::string& look, ZuzuvidIkin skin, ClientType type,
                          const LevelSceneOptions& options) {
    auto skeleton = options.walkerSkeleton;
    auto animator = options.walkerAnimator;
    return Pool::Prefab(name, [=](Scene& scene, GameObject* parent) -> GameObject& {
        auto& object = scene.CreateObject(name, parent);
        auto& walker = object.AddComponent<Glimble>(skin, 5.0f);
        if (skeleton && animator) {
            // The walker's animator (walking, hops on a dish, joy and sorrow on leaving) plays its skeleton.
            auto& body = object.AddComponent<Engine::SkeletonAnimation>();
            body.SetSkeletonData(skeleton);
            body.GetSkeleton().SetSkin(look);
            body.GetSkeleton().SetSlotsToSetupPose();
            body.SetSortingOrder(Walkers);
            object.AddComponent<Engine::Animator>().SetController(animator);
        } else {
            auto& view = object.AddComponent<Views::WalkerView>();
            view.sprite = "r1/walker/" + look;
            view.walker = &walker;
            view.SetSortingOrder(Walkers);
        }
        if (type == ClientType::Happy) {
            object.AddComponent<HappyComponent>();
        } else if (type == ClientType::Tumblo) {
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

struct Built {
    Level* level = nullptr;
    ClientsGroup* clients = nullptr;
    LevelInitializator* initializator = nullptr;
    std::vector<IInitializable*> gameplay;
    std::vector<IInitializable*> ui;
    std::map<std::string, SlotsGroup*> stations;
    std::vector<ComponentSource*> sources;
    TrashCan* trash = nullptr;
};

void BuildCamera(Scene& scene) {
    auto& object = scene.CreateObject("Main Camera");
    object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetBackgroundColor(Engine::Color::FromHex(0x7FCDF2));
    camera.SetOrthographicSize(6.0f);
    object.AddComponent<OrthographicCameraSize>();
}

void BuildClients(Scene& scene, const LevelSceneLayout& layout, const LevelSceneOptions& options,
                  Built& built) {
    // Walker templates: eight regular looks and one per special client type, pooled at scene start.
    std::vector<ClientSpawner::RegularTemplate> regular;
    std::vector<Pool::Pool> pools;
    for (auto skin : AllValues<ZuzuvidIkin>()) {
        const std::string name(EnumName(skin));
        auto prefab = WalkerPrefab("Walker" + name, name, skin, ClientType::Regular, options);
        regular.push_back({prefab, skin});
        pools.emplace_back(prefab, 2);
    }
    std::map<ClientType, Pool::Prefab> special;
    for (ClientType type :
         {ClientType::Happy, ClientType::Tumblo, ClientType::AnyDish, ClientType::Forgetful}) {
        const std::string name(EnumName(type));
        special[type] = WalkerPrefab("Walker" + name, name, ZuzuvidIkin::Regular, type, options);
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
        auto& bar = barObject.AddComponent<ClientTimeBar>(std::vector<std::string>{"green", "yellow", "red"},
                                                          std::vector<float>{0.6f, 0.3f, 0.0f});
        std::vector<OrderViewSlot*> slots;
        for (int s = 0; s < 3; ++s) {
            slots.push_back(&scene.CreateObject("OrderSlot" + std::to_string(s), &object)
                                 .AddComponent<OrderViewSlot>(3, "r1/order/AnyOrder"));
        }
        auto& order = object.AddComponent<OrderView>(0.6f, 0.6f);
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
        view.orderPrefix = "r1/order/";
        view.SetSortingOrder(Clients);
        clients.push_back(&client);
    }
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
    for (auto& [type, prefab] : special) {
        spawner.SetTypeTemplate(type, prefab);
    }
}

void BuildKitchen(Scene& scene, const RestaurantContent& restaurant, Built& built) {
    const auto& layout = restaurant.layout;
    auto& trashObject = scene.CreateObject("TrashCan");
    trashObject.GetTransform().SetPosition(layout.trash.ToVector());
    built.trash = &trashObject.AddComponent<TrashCan>();
    built.trash->_clickState = "use";
    AddSprite(trashObject, "r1/kitchen/trash", {1.1f, 1.3f}, Stations);

    // Stations first, so a slot can name the station it passes dishes to.
    std::map<std::string, GameObject*> stationObjects;
    for (const auto& station : layout.stations) {
        auto& object = scene.CreateObject(station.name);
        object.GetTransform().SetPosition(station.position.ToVector());
        auto& group = object.AddComponent<SlotsGroup>();
        if (!station.upgrade.empty()) {
            group._upgradeItem = FindUpgradeShopItem(restaurant.upgrades, station.upgrade);
        }
        AddSprite(object, station.sprite, station.size, Stations);
        built.stations[station.name] = &group;
        stationObjects[station.name] = &object;
    }
    for (const auto& station : layout.stations) {
        SlotsGroup& group = *built.stations[station.name];
        std::vector<FoodSlot*> slots;
        for (std::size_t i = 0; i < station.slots.size(); ++i) {
            auto& object = scene.CreateObject(station.name + "Slot" + std::to_string(i + 1));
            object.GetTransform().SetPosition(station.slots[i].ToVector());
            auto& slot = object.AddComponent<FoodSlot>();
            slot.AcceptableDishes = station.acceptableDishes;
            slot._cookTime = station.cookTime;
            slot._burnTime = station.burnTime;
            slot._isBurnable = station.burnable;
            slot._isFlyable = station.flyable;
            slot._trash = built.trash;
            if (!station.next.empty()) {
                slot._slots = built.stations[station.next];
            }
            auto& dishView = object.AddComponent<DishView>();
            dishView._rawState = "raw";
            dishView._cookedState = "cooked";
            dishView._burntState = "burnt";
            dishView._emptyState = "empty";
            dishView._sendState = "send";
            slot._dishView = &dishView;
            auto& fly = object.AddComponent<FlyComponent>();
            fly._duration = layout.flightDuration;
            fly._height = layout.flightHeight;
            auto& copy = scene.CreateObject(object.Name() + "Flying");
            fly._flyingCopy = &copy;
            auto& timer = object.AddComponent<SlotTimer>();
            timer._slot = &slot;
            auto& click = object.AddComponent<ClickableFoodSlot>();
            click._foodSlot = &slot;
            AddTouchArea(object, station.slotSize);
            auto& view = object.AddComponent<Views::SlotView>();
            view.slot = &slot;
            view.timer = &timer;
            view.plateSprite = station.slotSprite;
            view.plateSize = station.slotSize;
            view.dishSize = {station.slotSize.x * 0.95f, station.slotSize.y * 0.95f};
            view.SetSortingOrder(Slots);
            auto& flying = copy.AddComponent<Views::FlyingDishView>();
            flying.from = &view;
            flying.SetSortingOrder(Flying);
            slots.push_back(&slot);
        }
        group._foodSlots = slots;
        if (!station.generator.empty()) {
            auto& generator = stationObjects[station.name]->AddComponent<Generator>();
            generator._isAutomatic = true;
            generator._oneSlotPerTime = true;
            generator._slots = slots;
            generator._foodComponents = station.generator;
            built.level->AddGenerator(
                stationObjects[station.name]->AddComponent<GeneratorStarter>(generator));
        }
    }
    for (const auto& source : layout.sources) {
        auto& object = scene.CreateObject("Source" + std::string(EnumName(source.component)));
        object.GetTransform().SetPosition(source.position.ToVector());
        auto& component = object.AddComponent<ComponentSource>();
        component._foodComponent = source.component;
        component._slotsGroup = built.stations[source.station];
        component._clickState = "tap";
        auto& click = object.AddComponent<ClickableFoodSource>();
        click._foodSource = &component;
        AddTouchArea(object, {1.15f, 1.05f});
        auto& view = object.AddComponent<Views::SourceView>();
        view.source = &component;
        view.iconPrefix = "r1/component/";
        view.SetSortingOrder(Stations + 1);
        built.sources.push_back(&component);
    }
}

void BuildUi(Scene& scene, const LevelSceneOptions& options, Built& built) {
    using Views::AddImage;
    using Views::AddText;
    using Views::MakeUiObject;
    auto& canvasObject = scene.CreateObject("GameUI");
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(10);
    auto& hud = canvasObject.AddComponent<Views::HudView>();
    hud.level = built.level;
    auto& gameUI = canvasObject.AddComponent<UI::GameUI>();
    scene.GetContainer().Bind(gameUI);

    const Vector2 topLeft{0, 1};
    const Vector2 topRight{1, 1};
    const Vector2 top{0.5f, 1};
    // Goal: icon, progress bar and count, top left.
    auto& goalPanel = MakeUiObject(scene, canvasObject, "GoalPanel", topLeft, topLeft, {20, -16}, {430, 104});
    AddImage(goalPanel, "ui/common/panel");
    hud.goalIcon =
        &AddImage(MakeUiObject(scene, goalPanel, "Icon", {0, 0.5f}, {0, 0.5f}, {14, 0}, {80, 80}), "");
    auto& barFrame = MakeUiObject(scene, goalPanel, "Bar", {0, 0.5f}, {0, 0.5f}, {104, -22}, {300, 30});
    AddImage(barFrame, "ui/hud/progress_frame");
    hud.goalFill =
        &AddImage(MakeUiObject(scene, barFrame, "Fill", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {290, 22}),
                  "ui/hud/progress_fill", Engine::Color::FromHex(0x6CC04A));
    hud.goalFill->SetFillMethod(Engine::FillMethod::Horizontal);
    hud.goalFill->SetFillAmount(0.0f);
    hud.goalText = &AddText(
        MakeUiObject(scene, goalPanel, "Count", {0, 0.5f}, {0, 0.5f}, {104, 18}, {300, 44}), "0/0", 38);
    auto& goalView = goalPanel.AddComponent<GoalCounterView>();
    hud.goal = &goalView;
    built.ui.push_back(&goalView);

    // Bonus goal badge under the goal panel.
    hud.bonusPanel = &MakeUiObject(scene, canvasObject, "BonusGoal", topLeft, topLeft, {20, -128}, {84, 84});
    AddImage(*hud.bonusPanel, "ui/common/button_round");
    hud.bonusIcon = &AddImage(
        MakeUiObject(scene, *hud.bonusPanel, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60}), "");

    // Clock or clients left, top centre.
    hud.clockPanel = &MakeUiObject(scene, canvasObject, "TimePanel", top, top, {0, -16}, {260, 104});
    AddImage(*hud.clockPanel, "ui/common/panel");
    hud.timeIcon =
        &AddImage(MakeUiObject(scene, *hud.clockPanel, "Icon", {0, 0.5f}, {0, 0.5f}, {14, 0}, {76, 76}),
                  "ui/hud/clock");
    hud.timeText = &AddText(
        MakeUiObject(scene, *hud.clockPanel, "Text", {0, 0.5f}, {0, 0.5f}, {96, 0}, {150, 70}), "", 44);
    auto& clientsCount = hud.clockPanel->AddComponent<ClientsCountView>();
    hud.clientsLeft = &clientsCount;
    built.ui.push_back(&clientsCount);

    // Money, top right, and the combo under it.
    auto& moneyPanel =
        MakeUiObject(scene, canvasObject, "MoneyPanel", topRight, topRight, {-20, -16}, {300, 104});
    AddImage(moneyPanel, "ui/common/panel");
    AddImage(MakeUiObject(scene, moneyPanel, "Icon", {0, 0.5f}, {0, 0.5f}, {14, 0}, {76, 76}),
             "ui/hud/berry");
    hud.moneyText =
        &AddText(MakeUiObject(scene, moneyPanel, "Text", {0, 0.5f}, {0, 0.5f}, {100, 0}, {180, 70}), "0", 44);
    hud.comboPanel =
        &MakeUiObject(scene, canvasObject, "ComboPanel", topRight, topRight, {-20, -128}, {200, 90});
    AddImage(MakeUiObject(scene, *hud.comboPanel, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0}, {80, 80}),
             "ui/hud/combo");
    hud.comboText =
        &AddText(MakeUiObject(scene, *hud.comboPanel, "Text", {0, 0.5f}, {0, 0.5f}, {84, 8}, {110, 56}), "",
                 40, Engine::Color::FromHex(0xE8574A));
    hud.comboFill =
        &AddImage(MakeUiObject(scene, *hud.comboPanel, "Timer", {0, 0.5f}, {0, 0.5f}, {88, -30}, {100, 12}),
                  "ui/hud/progress_fill", Engine::Color::FromHex(0xFFC83D));
    hud.comboFill->SetFillMethod(Engine::FillMethod::Horizontal);
    auto& combo = hud.comboPanel->AddComponent<ComboHandler>();
    hud.combo = &combo;
    scene.GetContainer().Bind(combo);
    built.gameplay.push_back(&combo);

    // The cake booster, bottom left.
    auto& cakeObject = MakeUiObject(scene, canvasObject, "CakeButton", {0, 0}, {0, 0}, {20, 20}, {130, 130});
    hud.cakeImage = &AddImage(cakeObject, "ui/hud/cake_button");
    hud.cakeImage->SetRaycastTarget(true);
    auto& cakeButton = cakeObject.AddComponent<Engine::Button>();
    auto& cake = cakeObject.AddComponent<UI::CakeButton>();
    hud.cake = &cake;
    hud.cakeText = &AddText(MakeUiObject(scene, cakeObject, "Count", {1, 1}, {1, 1}, {6, 6}, {56, 56}), "",
                            34, Engine::Color::White());
    hud.cakeText->SetOutline(Engine::Color::FromHex(0x3B2A20));
    cake._btn = &cakeButton;

    // The start screen: a tap anywhere plays.
    auto& start =
        MakeUiObject(scene, canvasObject, "StartScreen", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    start.GetComponent<Engine::RectTransform>()->Stretch();
    auto& shade = start.AddComponent<Engine::Image>();
    shade.SetColor({0.1f, 0.06f, 0.04f, 0.45f});
    auto& startButton = start.AddComponent<Engine::Button>();
    auto& startView = start.AddComponent<Views::StartScreenView>();
    startView.playButton = &startButton;
    auto& startPanel = MakeUiObject(scene, start, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {760, 520});
    AddImage(startPanel, "ui/start/start_panel");
    AddImage(MakeUiObject(scene, startPanel, "Logo", {0.5f, 1}, {0.5f, 0.5f}, {0, -10}, {320, 200}),
             "ui/start/logo");
    startView.title = &AddText(
        MakeUiObject(scene, startPanel, "Title", {0.5f, 1}, {0.5f, 1}, {0, -110}, {640, 80}), "", 60);
    startView.goalIcon = &AddImage(
        MakeUiObject(scene, startPanel, "GoalIcon", {0.5f, 0.5f}, {0.5f, 0.5f}, {-270, -30}, {90, 90}), "");
    startView.goalLine = &AddText(
        MakeUiObject(scene, startPanel, "Goal", {0.5f, 0.5f}, {0.5f, 0.5f}, {40, -30}, {520, 90}), "", 40);
    startView.bonusLine =
        &AddText(MakeUiObject(scene, startPanel, "Bonus", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -110}, {640, 60}),
                 "", 36, Engine::Color::FromHex(0xE8574A));
    auto& tapHint = MakeUiObject(scene, startPanel, "Tap", {0.5f, 0}, {0.5f, 0.5f}, {0, 40}, {420, 90});
    AddImage(tapHint, "ui/common/button_green");
    AddText(MakeUiObject(scene, tapHint, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 80}),
            "Tap to play", 44, Engine::Color::White());
    gameUI._startScreen = options.startScreen ? &startView : nullptr;
    if (!options.startScreen) {
        start.SetActive(false);
    }

    // The result panel, shown by the win and lose windows.
    auto& result =
        MakeUiObject(scene, canvasObject, "ResultScreen", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    result.GetComponent<Engine::RectTransform>()->Stretch();
    auto& resultShade = result.AddComponent<Engine::Image>();
    resultShade.SetColor({0.1f, 0.06f, 0.04f, 0.55f});
    auto& panel = result.AddComponent<Views::ResultPanel>();
    auto& resultBox = MakeUiObject(scene, result, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {720, 480});
    AddImage(resultBox, "ui/common/panel");
    panel.title =
        &AddText(MakeUiObject(scene, resultBox, "Title", {0.5f, 1}, {0.5f, 1}, {0, -40}, {640, 90}), "", 64);
    panel.details = &AddText(
        MakeUiObject(scene, resultBox, "Details", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {640, 210}), "", 36);
    auto& next = MakeUiObject(scene, resultBox, "Button", {0.5f, 0}, {0.5f, 0.5f}, {0, 70}, {360, 100});
    AddImage(next, "ui/common/button_green").SetRaycastTarget(true);
    panel.button = &next.AddComponent<Engine::Button>();
    panel.buttonText =
        &AddText(MakeUiObject(scene, next, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {340, 90}), "", 44,
                 Engine::Color::White());
    result.SetActive(false);
    auto& winWindow = canvasObject.AddComponent<Views::ResultWinWindow>();
    winWindow.panel = &panel;
    auto& loseWindow = canvasObject.AddComponent<Views::ResultLoseWindow>();
    loseWindow.panel = &panel;
    scene.GetContainer().Bind<WinWindow>(winWindow);
    scene.GetContainer().Bind<LoseWindow>(loseWindow);

    if (options.debugKeys) {
        auto& debug = canvasObject.AddComponent<DebugKeys>();
        (void)debug;
    }
    gameUI._initializables = built.ui;
}

}  // namespace

void BuildLevelScene(Scene& scene, const RestaurantContent& restaurant, const LevelSceneOptions& options) {
    auto& container = scene.GetContainer();
    const auto& layout = restaurant.layout;
    // Scene services; the scene's own events first, every part of the level announces through them.
    container.BindNew<LevelEvents>();
    auto& services = scene.CreateObject("SceneContext");
    struct MenuHolder : Engine::Component {
        FoodMenu menu;
    };
    auto& menu = services.AddComponent<MenuHolder>();
    menu.menu.Menu = restaurant.menu;
    container.Bind(menu.menu);
    auto& blockerObject = scene.CreateObject("AdsUIBlocker");
    auto& blocker = blockerObject.AddComponent<AdsUIBlocker>();
    blockerObject.SetActive(false);
    container.Bind(blocker);

    BuildCamera(scene);
    if (options.sounds) {
        scene.CreateObject("LevelSounds").AddComponent<Views::LevelSounds>();
    }
    auto& background = scene.CreateObject("Background");
    AddSprite(background, layout.background, {26.0f, 14.6f}, Background);
    auto& counter = scene.CreateObject("Counter");
    counter.GetTransform().SetPosition(layout.counter.ToVector());
    AddSprite(counter, layout.counterSprite, {26.0f, 2.4f}, Counter);

    Built built;
    auto& levelObject = scene.CreateObject("Level");
    built.level = &levelObject.AddComponent<Level>();
    built.level->SetRestaurant(restaurant.config);
    container.Bind(*built.level);
    auto& money = levelObject.AddComponent<MoneyCounter>();
    money._tipsMultipliers = layout.tipsMultipliers;
    container.Bind(money);
    built.level->SetMoneyCounter(money);
    built.level->SetGoalCounter(LevelGoals::Clients, levelObject.AddComponent<ClientGoalCounter>());
    built.level->SetGoalCounter(LevelGoals::Money, levelObject.AddComponent<MoneyGoalCounter>());
    built.level->SetGoalCounter(LevelGoals::Dishes, levelObject.AddComponent<DishGoalCounter>());
    built.level->SetGoalCounter(LevelGoals::Likes, levelObject.AddComponent<LikesGoalCounter>());
    auto& clockObject = scene.CreateObject("LevelTime");
    clockObject.SetActive(false);
    auto& clock = clockObject.AddComponent<LevelTime>();
    auto& judge = levelObject.AddComponent<WinLose>();
    container.Bind(judge);

    BuildClients(scene, layout, options, built);
    BuildKitchen(scene, restaurant, built);

    auto& locker = levelObject.AddComponent<SourceLocker>();
    locker.sources = built.sources;

    built.initializator = &levelObject.AddComponent<LevelInitializator>();
    // Gameplay first (the level before everything that reads its configuration), the UI list after.
    built.initializator->Add(*built.level);
    built.initializator->Add(clock);
    built.initializator->Add(*built.clients);
    built.initializator->Add(locker);
    BuildUi(scene, options, built);
    for (auto* initializable : built.gameplay) {
        built.initializator->Add(*initializable);
    }
    if (auto* boosts = container.TryGet<BoostHandler>()) {
        built.initializator->Add(*boosts);
    }
    built.initializator->Add(judge);
    auto* hud = scene.FindObjectOfType<Views::HudView>(true);
    if (hud) {
        hud->clock = &clock;
        hud->money = &money;
    }
    if (auto* combo = scene.FindObjectOfType<ComboHandler>(true)) {
        combo->_comboTime = layout.comboTime;
    }
}

}  // namespace Zuzuvidi
