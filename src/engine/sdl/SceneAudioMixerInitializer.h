#pragma once
// After a scene load, every audio source is routed to the matching group of the game's shared mixer: a
// source's output group is looked up by name among the shared mixer's group paths and the first match becomes
// its output. A source without an output group, or whose group has no match, keeps its routing.
//
// Pure engine-level logic, no SDL.

namespace Engine {
class AudioMixer;
class AudioSource;
class World;
}  // namespace Engine

namespace Zuzuvidi {

class SceneAudioMixerInitializer {
public:
    // Every audio source in the loaded scenes (the active and the project scene), inactive objects included,
    // so a source switched on later plays through the shared mixer too.
    static void FixMixerOnAllAudioSourcesInScene(Engine::World& world, Engine::AudioMixer& mixer);
    static void FixMixerOnAudioSource(Engine::AudioSource& audioSource, Engine::AudioMixer& mixer);
};

}  // namespace Zuzuvidi
