/*
 * Checks how singletons tied to a world are registered, made on demand and kept. Instance looks up
 * the object for the given world and creates it if there has been none, so two worlds in one
 * process do not share it. Counter records its Init calls to show that set-up happens once, and
 * Survivor covers the variant that outlives a scene change.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "services/utils/SceneSingleton.h"
#include "support/TestWorld.h"

namespace {

class Counter : public Nixa::Utils::SceneSingleton<Counter> {
public:
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

class Survivor : public Nixa::Utils::GenericSingleton<Survivor> {
protected:
    void Init() override {}
};

TEST(SceneSingleton, ASecondObjectDestroysItselfAndTheFirstStaysRegistered) {
    TestWorld world;
    auto& first = world.Create("First").AddComponent<Counter>();
    world.Frames(1);
    auto& secondObject = world.Create("Second");
    secondObject.AddComponent<Counter>();
    // The second object is gone only after this frame, so the check must not come earlier.
    world.Frames(1);
    EXPECT_EQ(Counter::Instance(world.World()), &first);
    EXPECT_EQ(first.inits, 1);
    EXPECT_EQ(world.Scene().FindObject("Second"), nullptr);
}

TEST(SceneSingleton, OneIsMadeOnDemandOnceAndNotAgainAfterItWasDestroyed) {
    TestWorld world;
    Counter* made = Counter::Instance(world.World());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->inits, 1);
    EXPECT_EQ(Counter::Instance(world.World()), made);
    world.Scene().Destroy(made->GetGameObject());
    world.Frames(1);
    // A game shutting down must not bring a fresh one to life.
    EXPECT_EQ(Counter::Instance(world.World()), nullptr);
}

TEST(SceneSingleton, EachRunHasItsOwnInstance) {
    TestWorld one;
    TestWorld two;
    Counter* first = Counter::Instance(one.World());
    Counter* second = Counter::Instance(two.World());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(&first->GetWorld(), &one.World());
}

TEST(GenericSingleton, TheInstanceSurvivesASceneChange) {
    TestWorld world;
    world.World().RegisterScene("Next", [](Engine::Scene&) {});
    Survivor* survivor = Survivor::Instance(world.World());
    ASSERT_NE(survivor, nullptr);
    world.Frames(1);
    world.World().LoadSceneNow("Next");
    world.Frames(1);
    EXPECT_EQ(Survivor::Instance(world.World()), survivor);
    // The survivor lives in the project scene, which loading "Next" does not replace.
    EXPECT_EQ(&survivor->GetGameObject().GetScene(), &world.World().ProjectScene());
}

}  // namespace
