/*
 * Creates a child object named after the clip, so "whoosh" gives "whooshSound", and sets up an
 * audio source on it; the scene's container must hold the AudioMixer before the call.
 */
#include "scenes/FlightSound.h"

#include <string>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace Zuzuvidi {

Engine::AudioSource& AddFlightSound(Engine::GameObject& owner, const char* clip) {
    auto& source = owner.GetScene()
                       .CreateObject(std::string(clip) + "Sound", &owner)
                       .AddComponent<Engine::AudioSource>();
    source.SetClip(clip);
    source.SetVolume(0.6f);
    source.SetOutputGroup(owner.GetScene().GetContainer().Get<Engine::AudioMixer>().FindGroup("UI"));
    return source;
}

}  // namespace Zuzuvidi
