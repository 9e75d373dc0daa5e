/*
 * Drives an object pooler inside a test world: pools are filled with sleeping copies at start-up,
 * spawning wakes and places one, and returning puts it back to sleep in its queue. The templates
 * count how often they are built, which lets the tests tell a reused copy from a new one, and a
 * small component counts wake-ups and spawn notices. Captured log lines reveal growth and refused
 * returns. The pooler has to be bound before its copies are built, since they look it up in the
 * container.
 */
#include <gtest/gtest.h>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/pool/IPooledObject.h"
#include "services/pool/ObjectPooler.h"
#include "support/TestWorld.h"

namespace {

using namespace Zuzuvidi::Pool;
using Zuzuvidi::Pool::Pool;

// A pooled component that counts its wake-ups and spawn notices.
class Counted : public Engine::Component, public IPooledObject {
public:
    // The lookup needs a bound pooler, which is why the tests bind it before the build ends. The
    // pointer is borrowed, not owned.
    void Construct(Engine::Container& container) override { pooler = &container.Get<ObjectPooler>(); }
    void Awake() override { ++awakes; }
    void OnObjectSpawn() override { ++spawns; }
    void ReturnToPool() override { pooler->Return(GetGameObject()); }
    ObjectPooler* pooler = nullptr;
    int awakes = 0;
    int spawns = 0;
};

// The lambda copies the name and the counter pointer because the template runs it later, whenever
// a copy is needed; the counter must therefore outlive the template. Objects are created as "Coin
// (built)", so a copy found under the name "Coin" proves that it was renamed after building.
Prefab MakePrefab(const std::string& name, int* built = nullptr) {
    return Prefab(name,
                  [name, built](Engine::Scene& scene, Engine::GameObject* parent) -> Engine::GameObject& {
                      auto& object = scene.CreateObject(name + " (built)", parent);
                      object.AddComponent<Counted>();
                      scene.CreateObject("Child", &object);
                      if (built) {
                          ++*built;
                      }
                      return object;
                  });
}

class ObjectPoolerTest : public ::testing::Test {
protected:
    ObjectPooler& MakePooler(int count) {
        std::vector<PoolGroup> groups;
        // Takes the fixture's counter, so built rises by one for each coin made, whether at
        // start-up or by later growth.
        groups.emplace_back("Effects", std::vector<Pool>{Pool(MakePrefab("Coin", &built), count)});
        // Bound while the scene is built, as the scene builders do, so the copies find their pooler.
        world.Scene().BeginBuild();
        auto& pooler = world.Create("Pooler").AddComponent<ObjectPooler>(std::move(groups));
        world.Bind(pooler);
        world.Scene().EndBuild();
        return pooler;
    }

    TestWorld world;
    Engine::CapturingLogSink log;
    int built = 0;
};

// With a count of 3 the template runs three times and all copies wait in the queue. The second
// group, "Runtime", is not passed in: the pooler appends it itself for pools made from templates
// during play.
TEST_F(ObjectPoolerTest, FillsPoolsAtStartUpWithInactiveCopiesUnderThePooler) {
    auto& pooler = MakePooler(3);
    EXPECT_EQ(built, 3);
    EXPECT_EQ(pooler.QueuedCount("Coin"), 3);
    int copies = 0;
    for (const auto& child : pooler.GetGameObject().Children()) {
        if (child->Name() == "Coin") {
            ++copies;
            EXPECT_FALSE(child->ActiveSelf());
            // Built asleep: nothing of the copy runs until it is handed out.
            EXPECT_EQ(child->GetComponent<Counted>()->awakes, 0);
        }
    }
    EXPECT_EQ(copies, 3);
    ASSERT_EQ(pooler.PoolGroups().size(), 2u);
    EXPECT_EQ(pooler.PoolGroups().back().GroupName(), "Runtime");
}

// Before the build ends the group is only recorded, so icons stays 0 until EndBuild and then
// becomes 2. On a pooler that is already awake the filling happens inside AddPoolGroup. Spawning
// the star must log no growth, which shows that the copy came from stock.
TEST_F(ObjectPoolerTest, AGroupAddedLaterIsFilledWhenThePoolerWakesOrAtOnceAfter) {
    int icons = 0;
    world.Scene().BeginBuild();
    auto& pooler = world.Create("Pooler").AddComponent<ObjectPooler>();
    world.Bind(pooler);
    pooler.AddPoolGroup(PoolGroup("Icons", {Pool(MakePrefab("Icon", &icons), 2)}));
    EXPECT_EQ(icons, 0);  // not before the scene is built
    world.Scene().EndBuild();
    EXPECT_EQ(icons, 2);
    EXPECT_EQ(pooler.QueuedCount("Icon"), 2);

    pooler.AddPoolGroup(PoolGroup("Late", {Pool(MakePrefab("Star", &built), 1)}));
    EXPECT_EQ(built, 1);
    ASSERT_NE(pooler.SpawnFromPool("Star", {}, 0.0f), nullptr);
    EXPECT_FALSE(log.Contains("added to pool"));
}

// The two stocked coins go out with built still at 2. The third spawn finds the queue empty,
// builds exactly one more and logs it, after which three copies are handed out.
TEST_F(ObjectPoolerTest, HandsOutWithoutCreatingThenGrowsByOneCopy) {
    auto& pooler = MakePooler(2);
    auto* first = pooler.SpawnFromPool("Coin", {1, 2, 0}, 0.0f);
    auto* second = pooler.SpawnFromPool("Coin", {3, 4, 0}, 0.0f);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(built, 2);
    EXPECT_FALSE(log.Contains("added to pool"));
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->GetTransform().Position(), (Engine::Vector3{1, 2, 0}));
    auto* counted = first->GetComponent<Counted>();
    // Being activated for the first time wakes the component once, and the spawn notice comes on
    // top of that.
    EXPECT_EQ(counted->awakes, 1);
    EXPECT_EQ(counted->spawns, 1);

    auto* third = pooler.SpawnFromPool("Coin", {0, 0, 0}, 0.0f);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(built, 3);
    EXPECT_EQ(log.Count("Coin added to pool"), 1);
    EXPECT_EQ(pooler.HandedOutCount(), 3);
}

// A copy counts as returnable only while it is handed out. Queueing it twice would let two later
// spawns receive the same object, so the second return is refused with a log line and the queue
// stays at 1.
TEST_F(ObjectPoolerTest, ReturnQueuesAgainAndASecondReturnIsRefused) {
    auto& pooler = MakePooler(1);
    auto* coin = pooler.SpawnFromPool("Coin", {}, 0.0f);
    ASSERT_NE(coin, nullptr);
    pooler.Return(*coin);
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_EQ(pooler.QueuedCount("Coin"), 1);
    EXPECT_FALSE(log.Contains("Its not pooled object!"));

    pooler.Return(*coin);
    EXPECT_TRUE(log.Contains("Its not pooled object!"));
    EXPECT_EQ(pooler.QueuedCount("Coin"), 1);  // not queued twice

    // The same copy comes back, told again that it was handed out.
    EXPECT_EQ(pooler.SpawnFromPool("Coin", {}, 0.0f), coin);
    // The notice is sent per spawn, so a reused copy can reset its state there; built staying at 1
    // confirms the reuse.
    EXPECT_EQ(coin->GetComponent<Counted>()->spawns, 2);
    EXPECT_EQ(built, 1);
}

// The object is switched off even though the return is refused, and no pool named "Stranger" comes
// into being.
TEST_F(ObjectPoolerTest, ReturningAnObjectThatWasNeverPooledOnlyDeactivatesIt) {
    auto& pooler = MakePooler(1);
    auto& stranger = world.Create("Stranger");
    pooler.Return(stranger);
    EXPECT_FALSE(stranger.ActiveSelf());
    EXPECT_TRUE(log.Contains("Its not pooled object!"));
    EXPECT_EQ(pooler.QueuedCount("Stranger"), 0);
}

// Spawn positions are in world space: under a canvas at x = 100, a coin spawned at 110 must still
// report 110 and not 210. Without a parent argument the copy stays under the canvas and is placed
// at 3, again in world space.
TEST_F(ObjectPoolerTest, AParentGivenOnceIsKeptBySpawnsWithoutOne) {
    auto& pooler = MakePooler(1);
    auto& canvas = world.Create("Canvas");
    canvas.GetTransform().SetPosition({100, 0, 0});
    auto* coin = pooler.SpawnFromPool("Coin", {110, 5, 0}, 0.0f, &canvas);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Parent(), &canvas);
    EXPECT_EQ(coin->GetTransform().Position(), (Engine::Vector3{110, 5, 0}));  // world position kept
    pooler.Return(*coin);
    EXPECT_EQ(coin->Parent(), &canvas);  // returning keeps the parent

    auto* again = pooler.SpawnFromPool("Coin", {3, 3, 0}, 0.0f);
    EXPECT_EQ(again, coin);
    EXPECT_EQ(coin->Parent(), &canvas);
    EXPECT_EQ(coin->GetTransform().Position(), (Engine::Vector3{3, 3, 0}));
}

// A name alone cannot create anything, so the result is null and an error is logged. A template
// can: its first spawn sets up a pool in the last group and builds one cake, and the second spawn,
// with that cake still out, builds another.
TEST_F(ObjectPoolerTest, AnUnknownNameIsAnErrorAndATemplateMakesARuntimePool) {
    auto& pooler = MakePooler(1);
    EXPECT_EQ(pooler.SpawnFromPool("Cake", {}, 0.0f), nullptr);
    EXPECT_TRUE(log.Contains("Pool with name Cake doesnt exist"));

    int cakes = 0;
    const Prefab cake = MakePrefab("Cake", &cakes);
    auto* first = pooler.SpawnFromPool(cake, {}, 0.0f);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Cake");
    EXPECT_EQ(cakes, 1);
    ASSERT_EQ(pooler.PoolGroups().back().Pools().size(), 1u);
    EXPECT_EQ(pooler.PoolGroups().back().Pools()[0].Name(), "Cake");

    // The run-time pool grows like any other.
    ASSERT_NE(pooler.SpawnFromPool(cake, {}, 0.0f), nullptr);
    EXPECT_EQ(cakes, 2);
    EXPECT_TRUE(log.Contains("Cake added to pool"));
}

// Validation overwrites the name "old" with that of the template and builds the label from name
// and count, here "Walker = 4".
TEST(PoolGroupTest, ValidationLabelsAndNamesPoolsAfterTheirTemplates) {
    PoolGroup group("Level", {Pool(MakePrefab("Walker"), 4), Pool()});
    group.Pools()[0].SetName("old");
    group.OnValidate();
    EXPECT_EQ(group.Pools()[0].InspectorName(), "Walker = 4");
    EXPECT_EQ(group.Pools()[0].Name(), "Walker");
    EXPECT_EQ(group.Pools()[1].InspectorName(), "");  // no template: left alone
}

}  // namespace
