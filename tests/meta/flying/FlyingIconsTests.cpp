// The HUD's flying icons in a level: where they appear, how they rest and fly on the arc, where they land,
// which level goals they fly for, and the shop's icons flying to their finish points.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "level/clients/Like.h"
#include "level/support/OutcomeFixture.h"
#include "meta/flying/FlyingIconsShop.h"
#include "meta/flying/FlyingLikes.h"
#include "meta/flying/FlyingMoney.h"
#include "meta/flying/GoalFlyingIcons.h"
#include "services/pool/ObjectPooler.h"

namespace {

using namespace Zuzuvidi;
using Engine::Vector2;
using OutcomeTest::OutcomeFixture;

// With no screen bound, canvas and camera both see 1920 × 1080, and the canvas unit is a pixel. The camera
// at the origin shows 6 world units above and below, 90 pixels each: the world point (x, y) is the canvas
// point (960 + 90 x, 540 + 90 y). A client position at the origin starts its icons 3 units up, at (960, 810).
constexpr Vector2 ClientStart{960.0f, 810.0f};
constexpr Vector2 CounterPoint{260.0f, 940.0f};
constexpr int PoolCopies = 3;

Pool::Prefab IconPrefab() {
    return Pool::Prefab("Icon", [](Engine::Scene& scene, Engine::GameObject* parent) -> Engine::GameObject& {
        auto& icon = scene.CreateObject("Icon", parent);
        icon.AddComponent<Engine::RectTransform>().SetSizeDelta({50.0f, 50.0f});
        return icon;
    });
}

Engine::RectTransform& CanvasRect(Engine::GameObject& object, Vector2 canvasPoint) {
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta({60.0f, 60.0f});
    rect.SetCanvasPosition(canvasPoint);
    return rect;
}

bool Near(Vector2 a, Vector2 b, float tolerance = 0.01f) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

// A level whose HUD canvas has one counter and one kind of flying icon, over the recording audio backend.
template <typename Icons>
struct IconsLevel {
    // Declared first: the level's sound sources still stop on it while the fixture's world goes.
    Engine::SilentAudioBackend audio;
    OutcomeFixture f;
    Engine::GameObject* canvas = nullptr;
    Engine::RectTransform* counter = nullptr;
    Pool::ObjectPooler* pooler = nullptr;
    Icons* icons = nullptr;
    UI::Like* like = nullptr;

    // `likeAt`: a like on the first client position at that world point (else none).
    void Build(LevelConfig config, Optional<LevelGoals> goal, const Engine::Vector3* likeAt = nullptr) {
        f.world.World().ProjectContainer().Bind<Engine::AudioBackend>(audio);
        f.Build(std::move(config), 2, [&] {
            auto& container = f.world.Container();
            auto& camera = f.world.Create("Main Camera");
            camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
            camera.AddComponent<Engine::Camera>().SetOrthographicSize(6.0f);
            pooler = &f.world.Create("Pooler").AddComponent<Pool::ObjectPooler>();
            container.Bind(*pooler);
            pooler->AddPoolGroup(Pool::PoolGroup("Icons", {Pool::Pool(IconPrefab(), PoolCopies)}));
            canvas = &f.world.Create("Canvas");
            canvas->AddComponent<Engine::Canvas>();
            counter = &CanvasRect(f.world.Create("Counter", canvas), CounterPoint);
            icons = &canvas->AddComponent<Icons>();
            icons->_parentCanvas = canvas;
            icons->_goalCounter = counter;
            icons->_duration = 1.0f;
            icons->_height = 2.0f;
            icons->_flyingIconPrefab = IconPrefab();
            icons->_goal = goal;
            icons->_spawnSound = &Source("whoosh");
            icons->_goalSound = &Source("pop");
            if (likeAt != nullptr) {
                auto& object = f.world.Create("Like", &f.Position(0).GetGameObject());
                object.GetTransform().SetPosition(*likeAt);
                like = &object.AddComponent<UI::Like>();
                f.Position(0).SetLike(*like);
            }
        });
        f.level->StartGame();
        f.world.Advance(0.1);  // both clients are at the counter
    }

    Engine::AudioSource& Source(const char* clip) {
        auto& source = f.world.Create(clip, canvas).AddComponent<Engine::AudioSource>();
        source.SetClip(clip);
        return source;
    }

    // The icons out of the pool, in the order they were handed out.
    std::vector<Engine::RectTransform*> Out() const {
        std::vector<Engine::RectTransform*> out;
        for (const auto& child : canvas->Children()) {
            if (child->Name() == "Icon" && child->ActiveSelf()) {
                out.push_back(child->GetComponent<Engine::RectTransform>());
            }
        }
        return out;
    }
};

LevelConfig ThreeClients(LevelGoals goal = LevelGoals::Clients) {
    // One dish each.
    return LevelConfig({.ClientNum = 3,
                        .LevelTarget = 3,
                        .LevelGoal = goal,
                        .Dishes = {DishEnum::MainDish, DishEnum::MainDish, DishEnum::MainDish}});
}

TEST(FlyingIcons, AGoalIconRestsAboveTheClientThenArcsToTheCounterAndGoesBackToThePool) {
    IconsLevel<UI::FlyingClients> run;
    run.Build(ThreeClients(), Optional<LevelGoals>(LevelGoals::Clients));
    OutcomeFixture::ServeAll(run.f.Position(0));
    ASSERT_EQ(run.Out().size(), 1u);
    auto* icon = run.Out().front();
    EXPECT_TRUE(Near(icon->CanvasPosition(), ClientStart));
    EXPECT_EQ(icon->GetGameObject().GetTransform().Parent(), &run.canvas->GetTransform());
    EXPECT_EQ(run.audio.PlayCount("whoosh"), 1);

    run.f.world.Advance(0.45);
    EXPECT_TRUE(Near(icon->CanvasPosition(), ClientStart)) << "it rests half a second first";

    // The arc: highest `_height` × 100 above the straight line, half-way through the second of flight.
    float peakAboveLine = -1.0f;
    int frames = 0;
    while (run.icons->IconsOut() > 0 && frames < 200) {
        run.f.world.Frames(1);
        ++frames;
        const Vector2 p = icon->CanvasPosition();
        const float along = (p.x - ClientStart.x) / (CounterPoint.x - ClientStart.x);
        const float lineY = ClientStart.y + along * (CounterPoint.y - ClientStart.y);
        peakAboveLine = std::max(peakAboveLine, p.y - lineY);
    }
    EXPECT_NEAR(peakAboveLine, 200.0f, 1.0f);
    EXPECT_NEAR(frames, 60 + 3, 3) << "the rest's end, then one second of flight";
    EXPECT_TRUE(Near(icon->CanvasPosition(), CounterPoint));
    EXPECT_TRUE(run.Out().empty());
    EXPECT_EQ(run.icons->IconsLanded(), 1);
    EXPECT_EQ(run.pooler->QueuedCount("Icon"), PoolCopies);
    EXPECT_EQ(run.audio.PlayCount("pop"), 1);
}

TEST(FlyingIcons, AnIconStandsStillWhileTheLevelIsPausedAndMeetsACounterThatMoved) {
    IconsLevel<UI::FlyingClients> run;
    run.Build(ThreeClients(), Optional<LevelGoals>(LevelGoals::Clients));
    OutcomeFixture::ServeAll(run.f.Position(0));
    auto* icon = run.Out().at(0);
    run.f.world.Advance(0.8);
    const Vector2 midFlight = icon->CanvasPosition();
    ASSERT_FALSE(Near(midFlight, ClientStart));

    run.f.level->Pause();
    run.f.world.Advance(3.0);
    EXPECT_TRUE(Near(icon->CanvasPosition(), midFlight));
    EXPECT_EQ(run.icons->IconsOut(), 1);
    run.f.level->UnPause();

    const Vector2 moved{1500.0f, 300.0f};
    run.counter->SetCanvasPosition(moved);
    run.f.world.Advance(1.0);
    EXPECT_EQ(run.icons->IconsLanded(), 1);
    EXPECT_TRUE(Near(icon->CanvasPosition(), moved));
}

TEST(FlyingIcons, ABillSendsFiveCoinsAtOnceEachWithin40UnitsOfTheClientsPoint) {
    IconsLevel<UI::FlyingMoney> run;
    run.Build(ThreeClients(), Optional<LevelGoals>());
    run.icons->_thingsCount = 5;
    OutcomeFixture::ServeAll(run.f.Position(0));
    const auto coins = run.Out();
    ASSERT_EQ(coins.size(), 5u);
    EXPECT_EQ(run.pooler->QueuedCount("Icon"), 0) << "the pool grew for the two coins beyond its copies";
    std::vector<Vector2> starts;
    for (const auto* coin : coins) {
        const Vector2 p = coin->CanvasPosition();
        EXPECT_LE(std::abs(p.x - ClientStart.x), UI::FlyingMoney::Spread);
        EXPECT_LE(std::abs(p.y - ClientStart.y), UI::FlyingMoney::Spread);
        starts.push_back(p);
    }
    EXPECT_FALSE(std::all_of(starts.begin(), starts.end(), [&](Vector2 p) { return Near(p, starts[0]); }));
    EXPECT_EQ(run.audio.PlayCount("whoosh"), 1) << "one sound for the burst";

    run.f.world.Advance(1.6);
    EXPECT_EQ(run.icons->IconsLanded(), 5);
    EXPECT_EQ(run.audio.PlayCount("pop"), 5);
    EXPECT_TRUE(run.Out().empty());
}

TEST(FlyingIcons, ALikeIconLeavesFromTheClientsLike) {
    IconsLevel<UI::FlyingLikes> run;
    const Engine::Vector3 likeAt{2.0f, 1.5f, 0.0f};
    run.Build(ThreeClients(LevelGoals::Likes), Optional<LevelGoals>(LevelGoals::Likes), &likeAt);
    OutcomeFixture::ServeAll(run.f.Position(0));
    ASSERT_EQ(run.Out().size(), 1u);
    EXPECT_TRUE(Near(run.Out()[0]->CanvasPosition(), {960.0f + 180.0f, 540.0f + 135.0f}));
}

// One level scene serves every level of its restaurant, so each goal's icon keeps to its own levels.
TEST(FlyingIcons, AGoalIconFliesOnlyInLevelsWithItsGoal) {
    struct Case {
        LevelGoals level;
        Optional<LevelGoals> icon;
        int flying;
    };
    const std::vector<Case> cases{
        {LevelGoals::Clients, Optional<LevelGoals>(LevelGoals::Clients), 1},
        {LevelGoals::Clients, Optional<LevelGoals>(LevelGoals::Dishes), 0},
        {LevelGoals::Dishes, Optional<LevelGoals>(LevelGoals::Dishes), 1},
        {LevelGoals::Likes, Optional<LevelGoals>(LevelGoals::Likes), 1},
        {LevelGoals::Likes, Optional<LevelGoals>(LevelGoals::Clients), 0},
        // A money level's counter moves for the total, not for a client: no goal icon flies.
        {LevelGoals::Money, Optional<LevelGoals>(), 0},
    };
    for (const auto& c : cases) {
        IconsLevel<UI::FlyingOrders> run;
        run.Build(ThreeClients(c.level), c.icon);
        OutcomeFixture::ServeAll(run.f.Position(0));
        EXPECT_EQ(run.icons->IconsOut(), c.flying)
            << "level goal " << static_cast<int>(c.level) << ", icon for "
            << (c.icon.Enabled() ? static_cast<int>(c.icon.Value()) : -1);
    }
}

// Coins kept out of money levels (whose money panel hides) fly in every other level.
TEST(FlyingIcons, CoinsKeptOutOfMoneyLevelsFlyInTheOthers) {
    for (const LevelGoals goal : {LevelGoals::Clients, LevelGoals::Money}) {
        IconsLevel<UI::FlyingMoney> run;
        run.Build(ThreeClients(goal), Optional<LevelGoals>());
        run.icons->_excludedGoal = Optional<LevelGoals>(LevelGoals::Money);
        OutcomeFixture::ServeAll(run.f.Position(0));
        EXPECT_EQ(run.icons->IconsOut(), goal == LevelGoals::Money ? 0 : 1) << static_cast<int>(goal);
    }
}

// Two icons on a shop screen with their finish points and their sounds.
struct ShopIcons {
    // Declared first: the sound sources still stop on it while the world goes.
    Engine::SilentAudioBackend audio;
    TestWorld world;
    Engine::GameObject* screen = nullptr;
    Engine::RectTransform* panel = nullptr;  // fills the screen; the icons stand on it
    std::vector<Engine::RectTransform*> icons;
    std::vector<Vector2> starts{{400.0f, 300.0f}, {800.0f, 300.0f}};
    std::vector<Vector2> finishes{{1700.0f, 1000.0f}, {100.0f, 1000.0f}};
    FlyingIconsShop* shop = nullptr;

    ShopIcons() {
        world.World().ProjectContainer().Bind<Engine::AudioBackend>(audio);
        world.Scene().BeginBuild();  // as a scene builder does: the shop wakes with its icons in place
        screen = &world.Create("Shop");
        screen->AddComponent<Engine::Canvas>();
        shop = &screen->AddComponent<FlyingIconsShop>();
        shop->_duration = 1.0f;
        shop->_height = 1.0f;
        for (const char* clip : {"whoosh", "pop"}) {
            auto& source = world.Create(clip, screen).AddComponent<Engine::AudioSource>();
            source.SetClip(clip);
            (std::string(clip) == "pop" ? shop->_goalSound : shop->_spawnSound) = &source;
        }
        panel = &world.Create("Panel", screen).AddComponent<Engine::RectTransform>();
        panel->Stretch();
        for (std::size_t i = 0; i < starts.size(); ++i) {
            auto& icon = world.Create("Icon" + std::to_string(i), &panel->GetGameObject());
            icons.push_back(&CanvasRect(icon, starts[i]));
            icon.SetActive(false);
            shop->_icons.push_back(&icon);
            auto& finish = world.Create("Finish" + std::to_string(i), screen);
            CanvasRect(finish, finishes[i]);
            shop->_finishPoints.push_back(&finish);
        }
        world.Scene().EndBuild();
    }
    bool Shown(std::size_t i) const { return icons[i]->GetGameObject().ActiveSelf(); }
};

TEST(FlyingIconsShop, IconsFlyFromTheirPlacesToTheirFinishPointsAndHideThere) {
    ShopIcons s;
    s.world.Frames(1);
    s.icons[0]->SetCanvasPosition({5.0f, 5.0f});  // wherever an icon was left, it starts from its place
    s.shop->ShowIcons();
    EXPECT_TRUE(s.Shown(0));
    EXPECT_TRUE(s.Shown(1));
    EXPECT_TRUE(Near(s.icons[0]->CanvasPosition(), s.starts[0]));
    s.world.Advance(1.0);
    EXPECT_EQ(s.shop->Flying(), 2);
    EXPECT_FALSE(Near(s.icons[1]->CanvasPosition(), s.starts[1]));
    s.world.Advance(0.6);
    EXPECT_EQ(s.shop->Flying(), 0);
    for (std::size_t i = 0; i < s.icons.size(); ++i) {
        EXPECT_FALSE(s.Shown(i));
        EXPECT_TRUE(Near(s.icons[i]->CanvasPosition(), s.finishes[i]));
    }
    EXPECT_EQ(s.audio.PlayCount("whoosh"), 1) << "one sound as the icons appear";
    EXPECT_EQ(s.audio.PlayCount("pop"), 2) << "one as each lands";
}

// Two purchases in a row: the second starts every icon again, and none vanishes before it has landed.
TEST(FlyingIconsShop, ASecondGrantInFlightStartsTheIconsAgainAndTheyLandOnce) {
    ShopIcons s;
    s.world.Frames(1);
    s.shop->ShowIcons();
    s.world.Advance(1.2);
    ASSERT_FALSE(Near(s.icons[0]->CanvasPosition(), s.starts[0]));
    s.shop->ShowIcons();
    EXPECT_TRUE(Near(s.icons[0]->CanvasPosition(), s.starts[0]));
    EXPECT_EQ(s.shop->Flying(), 2);
    s.world.Advance(0.6);  // when the first flight would have landed
    EXPECT_TRUE(s.Shown(0));
    EXPECT_EQ(s.shop->Flying(), 2);
    s.world.Advance(1.0);
    EXPECT_FALSE(s.Shown(0));
    EXPECT_EQ(s.shop->Flying(), 0);
    EXPECT_EQ(s.audio.PlayCount("pop"), 2);
}

// The screen laid out again (another window size moves the panel): the icons leave from where they now stand.
TEST(FlyingIconsShop, IconsStartWhereTheyStandAfterTheScreenIsLaidOutAgain) {
    ShopIcons s;
    s.world.Frames(1);
    const Vector2 shift{100.0f, -50.0f};
    s.panel->SetAnchoredPosition(shift);
    s.shop->ShowIcons();
    EXPECT_TRUE(Near(s.icons[1]->CanvasPosition(), s.starts[1] + shift));
    s.world.Advance(1.6);
    EXPECT_TRUE(Near(s.icons[1]->CanvasPosition(), s.finishes[1]));
}

TEST(FlyingIconsShop, NothingFliesOnAHiddenScreenAndSwitchingOffPutsTheIconsBack) {
    ShopIcons s;
    s.world.Frames(1);
    s.screen->SetActive(false);
    s.shop->ShowIcons();
    s.screen->SetActive(true);
    s.world.Advance(2.0);
    EXPECT_FALSE(s.Shown(0));
    EXPECT_TRUE(Near(s.icons[0]->CanvasPosition(), s.starts[0]));

    s.shop->ShowIcons();
    s.world.Advance(1.0);
    ASSERT_FALSE(Near(s.icons[0]->CanvasPosition(), s.starts[0]));
    s.shop->SetEnabled(false);
    for (std::size_t i = 0; i < s.icons.size(); ++i) {
        EXPECT_FALSE(s.Shown(i));
        EXPECT_TRUE(Near(s.icons[i]->CanvasPosition(), s.starts[i]));
    }
    s.world.Advance(1.0);
    EXPECT_TRUE(Near(s.icons[0]->CanvasPosition(), s.starts[0])) << "the flights stopped";
}

}  // namespace
