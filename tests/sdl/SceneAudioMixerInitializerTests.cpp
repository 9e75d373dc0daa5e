/*
 * Checks that one call reroutes a world's audio sources from a scene's own mixer to a shared one,
 * matching groups by name. Both mixers come from CreateGameMixer, so they hold equally named but
 * distinct groups, and the checks compare group pointers to tell them apart.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/sdl/SceneAudioMixerInitializer.h"
#include "support/TestWorld.h"

using namespace Engine;
using Zuzuvidi::SceneAudioMixerInitializer;

namespace {

TEST(SceneAudioMixerInitializer, SourcesMoveToTheSharedMixersGroupOfTheSameName) {
    TestWorld world;
    const std::unique_ptr<AudioMixer> shared = AudioMixer::CreateGameMixer(-5, -3, -2, -1);
    // The scene was authored against its own copy of the mixer, plus a group the shared one does not have.
    const std::unique_ptr<AudioMixer> sceneMixer = AudioMixer::CreateGameMixer();
    // Added to the scene's mixer only, so the lookup by name in the shared mixer finds nothing.
    AudioMixerGroup& sceneOnly = sceneMixer->AddGroup("Voices");

    auto& music = world.Create("Music").AddComponent<AudioSource>();
    music.SetOutputGroup(sceneMixer->FindGroup("Music"));
    auto& kitchen = world.Create("Sizzle").AddComponent<AudioSource>();
    kitchen.SetOutputGroup(sceneMixer->FindGroup("Kitchen"));
    auto& unrouted = world.Create("Plain").AddComponent<AudioSource>();
    auto& voices = world.Create("Voices").AddComponent<AudioSource>();
    voices.SetOutputGroup(&sceneOnly);
    GameObject& hidden = world.Create("Hidden");
    auto& later = hidden.AddComponent<AudioSource>();
    later.SetOutputGroup(sceneMixer->FindGroup("UI"));
    // Deactivated after routing, to show that sources on inactive objects are moved as well.
    hidden.SetActive(false);
    GameObject& persistent = world.Create("Persistent");
    auto& ambient = persistent.AddComponent<AudioSource>();
    ambient.SetOutputGroup(sceneMixer->FindGroup("Ambient"));
    // Objects kept across scene loads must be reached too, not just those of the current scene.
    world.World().DontDestroyOnLoad(persistent);

    SceneAudioMixerInitializer::FixMixerOnAllAudioSourcesInScene(world.World(), *shared);

    EXPECT_EQ(music.OutputGroup(), shared->FindGroup("Music"));
    EXPECT_EQ(kitchen.OutputGroup(), shared->FindGroup("Kitchen"));
    EXPECT_EQ(later.OutputGroup(), shared->FindGroup("UI"));
    EXPECT_EQ(ambient.OutputGroup(), shared->FindGroup("Ambient"));
    // A source with no group has no name to match and stays unrouted.
    EXPECT_EQ(unrouted.OutputGroup(), nullptr);
    EXPECT_EQ(voices.OutputGroup(), &sceneOnly);  // no match: keeps its routing
}

}  // namespace
