/*
 * Turns the profile's two switches into mixer levels and plays the interface clips. A switch
 * method writes the profile, saves it and then calls Apply, which reads the profile again, so the
 * mixer follows what is stored and not the argument. Start creates the audio source; until then
 * clicks and switch sounds are skipped.
 */
#include "meta/windows/UISounds.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "progress/profile/ProfileManager.h"

namespace Zuzuvidi::UI {
namespace {

void SetGroup(Engine::AudioMixer& mixer, const char* parameter, bool isOn) {
    if (isOn) {
        // On clears the parameter instead of writing a level, so no normal volume has to be known
        // here.
        mixer.ClearFloat(parameter);
    } else {
        mixer.SetFloat(parameter, Engine::AudioMixer::SilenceDb);
    }
}

}  // namespace

void UISounds::Construct(Engine::Container& container) {
    _profiles = &container.Get<Profile::ProfileManager>();
    _mixer = &container.Get<Engine::AudioMixer>();
}

void UISounds::Start() {
    _source = &GetScene().CreateObject("UIClickSounds", &GetGameObject()).AddComponent<Engine::AudioSource>();
    _source->SetOutputGroup(_mixer->FindGroup("UI"));
    Apply();
}

void UISounds::OnClick() {
    if (_source != nullptr) {
        _source->PlayOneShot(ClickClip);
    }
}

void UISounds::OnSwitch(bool isOn) {
    if (_source != nullptr) {
        _source->PlayOneShot(isOn ? SwitchOnClip : SwitchOffClip);
    }
}

// Without an active profile the sound counts as on.
bool UISounds::IsSound() const {
    const auto* profile = _profiles->ActiveProfile();
    return profile == nullptr || profile->IsSound;
}

bool UISounds::IsMusic() const {
    const auto* profile = _profiles->ActiveProfile();
    return profile == nullptr || profile->IsMusic;
}

// With no active profile nothing is stored and Apply still reads "on", so SwitchSound(false) then
// leaves the groups audible.
void UISounds::SwitchSound(bool isOn) {
    if (auto* profile = _profiles->ActiveProfile()) {
        profile->IsSound = isOn;
        _profiles->Save();
    }
    Apply();
}

void UISounds::SwitchMusic(bool isOn) {
    if (auto* profile = _profiles->ActiveProfile()) {
        profile->IsMusic = isOn;
        _profiles->Save();
    }
    Apply();
}

// Music is read on its own, so turning the sound off leaves it playing.
void UISounds::Apply() {
    const bool sound = IsSound();
    SetGroup(*_mixer, "UIVol", sound);
    SetGroup(*_mixer, "KitchenVol", sound);
    SetGroup(*_mixer, "AmbientVol", sound);
    SetGroup(*_mixer, "MusicVol", IsMusic());
}

}  // namespace Zuzuvidi::UI
