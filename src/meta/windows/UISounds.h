#pragma once
// The player's sound and music switches: kept in the profile, applied to the game mixer (sound off silences
// the UI, kitchen and ambient groups; music off the music group). One per run, bound in the project
// container. It also plays the interface's click and switch sounds through the UI group.

#include "engine/Component.h"

#include <array>

namespace Engine {
class AudioMixer;
class AudioSource;
}  // namespace Engine

namespace Zuzuvidi::Profile {
class ProfileManager;
}

namespace Zuzuvidi::UI {

class UISounds : public Engine::Component {
public:
    // The clips played, by name under content/audio (validate-content checks each file).
    static constexpr const char* ClickClip = "tap";
    static constexpr const char* SwitchOnClip = "switch_on";
    static constexpr const char* SwitchOffClip = "switch_off";
    static constexpr std::array<const char*, 3> Clips{ClickClip, SwitchOnClip, SwitchOffClip};

    void Construct(Engine::Container& container) override;
    void Start() override;

    bool IsSound() const;
    bool IsMusic() const;
    void SwitchSound(bool isOn);
    void SwitchMusic(bool isOn);
    // Sets the mixer from the profile's switches.
    void Apply();
    void OnClick();
    void OnSwitch(bool isOn);

private:
    Profile::ProfileManager* _profiles = nullptr;
    Engine::AudioMixer* _mixer = nullptr;
    Engine::AudioSource* _source = nullptr;
};

}  // namespace Zuzuvidi::UI
