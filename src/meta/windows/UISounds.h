#pragma once
// The player's sound and music switches: kept in the profile, applied to the game mixer (sound off silences
// the UI, kitchen and ambient groups; music off the music group). One per run, bound in the project
// container.

#include "engine/Component.h"

namespace Engine {
class AudioMixer;
}

namespace Zuzuvidi::Profile {
class ProfileManager;
}

namespace Zuzuvidi::UI {

class UISounds : public Engine::Component {
public:
    void Construct(Engine::Container& container) override;
    void Start() override { Apply(); }

    bool IsSound() const;
    bool IsMusic() const;
    void SwitchSound(bool isOn);
    void SwitchMusic(bool isOn);
    // Sets the mixer from the profile's switches.
    void Apply();

private:
    Profile::ProfileManager* _profiles = nullptr;
    Engine::AudioMixer* _mixer = nullptr;
};

}  // namespace Zuzuvidi::UI
