/*
 * Follows which camera Camera::Main picks while one world gains, reorders, disables and loses
 * cameras. The steps build on each other, so their order matters: the camera on the kept object is
 * the fallback whenever the active scene offers none.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "support/TestWorld.h"

using Engine::Camera;

namespace {

TEST(Camera, TheMainCameraIsTheFirstActiveOneInTheTreeOfTheActiveSceneElseOfTheProjectScene) {
    TestWorld world;
    world.World().RegisterScene(
        "Level", [](Engine::Scene& scene) { scene.CreateObject("Level Camera").AddComponent<Camera>(); });
    EXPECT_EQ(Camera::Main(world.World()), nullptr);
    auto& keeper = world.Create("Keeper");
    auto& kept = keeper.AddComponent<Camera>();
    // Moves the object to the project scene, so it survives the scene load further down.
    world.World().DontDestroyOnLoad(keeper);
    EXPECT_EQ(Camera::Main(world.World()), &kept);

    auto& first = world.Create("First").AddComponent<Camera>();
    auto& second = world.Create("Second").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(world.World()), &first);
    // Enabled again last, it is still first in the tree.
    first.SetEnabled(false);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main(world.World()), &first);
    // Moved under the second camera's object, it comes after it.
    first.GetGameObject().SetParent(&second.GetGameObject());
    EXPECT_EQ(Camera::Main(world.World()), &second);
    second.SetMain(false);
    // Clearing the flag rules out only that camera; the child below it still counts.
    EXPECT_EQ(Camera::Main(world.World()), &first);
    second.GetGameObject().SetActive(false);  // takes its child along
    EXPECT_EQ(Camera::Main(world.World()), &kept);

    world.World().LoadScene("Level");
    // The load is given a frame to complete before the new scene's camera is looked up.
    world.Frames(1);
    const Camera* level = Camera::Main(world.World());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Name(), "Level Camera");
    world.Scene().Destroy(level->GetGameObject());
    world.Frames(1);
    EXPECT_EQ(Camera::Main(world.World()), &kept);
}

}  // namespace
