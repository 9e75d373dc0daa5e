/*
 * Re-points audio sources at the groups of one given mixer. The scene-wide pass hands each source
 * it finds to the single-source method, which changes nothing but the output group.
 */
#include "engine/sdl/SceneAudioMixerInitializer.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace Zuzuvidi {

void SceneAudioMixerInitializer::FixMixerOnAllAudioSourcesInScene(Engine::World& world,
                                                                  Engine::AudioMixer& mixer) {
    for (Engine::Scene* scene : {&world.ActiveScene(), &world.ProjectScene()}) {
        for (Engine::AudioSource* source : scene->FindObjectsOfType<Engine::AudioSource>(true)) {
            FixMixerOnAudioSource(*source, mixer);
        }
    }
}

void SceneAudioMixerInitializer::FixMixerOnAudioSource(Engine::AudioSource& audioSource,
                                                       Engine::AudioMixer& mixer) {
    const Engine::AudioMixerGroup* group = audioSource.OutputGroup();
    if (group == nullptr) {
        return;
    }
    // The source's present group serves only as a name here; when several groups match, the order
    // FindMatchingGroups returns them in decides.
    const std::vector<Engine::AudioMixerGroup*> matches = mixer.FindMatchingGroups(group->Name());
    if (!matches.empty()) {
        audioSource.SetOutputGroup(matches.front());
    }
}

}  // namespace Zuzuvidi
