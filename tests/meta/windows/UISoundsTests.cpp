// The player's sound and music switches over the game mixer: each switch silences only its own groups,
// turning it back on restores the authored levels, and the choice outlives the run through the profile. Taps
// on buttons and switches play their sounds.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "meta/windows/BtnClickSound.h"
#include "meta/windows/Switcher.h"
#include "meta/windows/UISounds.h"
#include "progress/profile/ProfileManager.h"
#include "support/TestWorld.h"

namespace {

using namespace Zuzuvidi;
using Engine::AudioMixer;

// Four different levels, so a volume restored to the wrong group shows up in a comparison. They
// must match the arguments given to CreateGameMixer in SoundsRun.
const std::map<std::string, float> Authored{
    {"MusicVol", -3.0f}, {"UIVol", -5.0f}, {"KitchenVol", -7.0f}, {"AmbientVol", -9.0f}};

// One run of the game over a preference store that outlives it.
struct SoundsRun {
    TestWorld world;
    Engine::FakeWallClock clock;
    Profile::ProfileManager profiles;
    Engine::SilentAudioBackend audio;
    std::unique_ptr<AudioMixer> mixer = AudioMixer::CreateGameMixer(-3.0f, -5.0f, -7.0f, -9.0f);
    UI::UISounds* sounds = nullptr;

    // The store is passed in by reference and must outlive the run. The profile is loaded and the
    // services are bound before the sounds component is created, and one frame then lets it start,
    // so a test sees volumes that already follow the stored switches.
    explicit SoundsRun(Engine::MemoryPreferenceStore& store) : profiles(store, clock) {
        profiles.Initialize();
        world.Bind(profiles);
        world.Bind(*mixer);
        world.Bind<Engine::AudioBackend>(audio);
        sounds = &world.Create("UISounds").AddComponent<UI::UISounds>();
        world.Frames(1);
    }

    std::map<std::string, float> Volumes() const {
        std::map<std::string, float> volumes;
        for (const auto& [name, authored] : Authored) {
            // A parameter the mixer does not know reads as 999, which matches neither an authored
            // level nor silence, so the comparison fails instead of passing by accident.
            volumes[name] = mixer->GetFloat(name).value_or(999.0f);
        }
        return volumes;
    }
};

// The music switch governs MusicVol and the sound switch governs the other three. Expected(false,
// true) therefore gives silence for MusicVol and keeps -5, -7 and -9 for the rest.
std::map<std::string, float> Expected(bool music, bool sound) {
    auto volumes = Authored;
    for (auto& [name, value] : volumes) {
        if (!(name == "MusicVol" ? music : sound)) {
            value = AudioMixer::SilenceDb;
        }
    }
    return volumes;
}

TEST(UISounds, EachSwitchSilencesOnlyItsGroupsAndRestoresTheAuthoredLevels) {
    struct Case {
        const char* name;
        bool music;
        bool sound;
    };
    // The cases run in order on one mixer. The last one follows "both off", when the four groups
    // are silent, so the authored levels cannot be recovered from the current volumes and must
    // have been remembered.
    const Case cases[] = {
        {"music off", false, true},
        {"sound off", true, false},
        {"both off", false, false},
        {"both back on", true, true},
    };
    Engine::MemoryPreferenceStore store;
    SoundsRun run(store);
    EXPECT_EQ(run.Volumes(), Authored);
    for (const Case& c : cases) {
        run.sounds->SwitchMusic(c.music);
        run.sounds->SwitchSound(c.sound);
        EXPECT_EQ(run.Volumes(), Expected(c.music, c.sound)) << c.name;
        EXPECT_EQ(run.sounds->IsMusic(), c.music) << c.name;
        EXPECT_EQ(run.sounds->IsSound(), c.sound) << c.name;
    }
}

TEST(UISounds, TheSwitchesSurviveARestart) {
    Engine::MemoryPreferenceStore store;
    {
        // The inner block destroys the first run before the second is built. The store is the one
        // thing they share, so the music choice can reach the second run through nothing else.
        SoundsRun first(store);
        first.sounds->SwitchMusic(false);
    }
    SoundsRun second(store);
    EXPECT_FALSE(second.sounds->IsMusic());
    EXPECT_TRUE(second.sounds->IsSound());
    EXPECT_EQ(second.Volumes(), Expected(false, true));
}

TEST(UISounds, AButtonClicksAndASwitchSoundsItsNewState) {
    Engine::MemoryPreferenceStore store;
    SoundsRun run(store);
    // Bound before the button and the switch are created, so the sounds are in the container when
    // those look for them.
    run.world.Bind(*run.sounds);
    auto& buttonObject = run.world.Create("Play");
    auto& button = buttonObject.AddComponent<Engine::Button>();
    buttonObject.AddComponent<UI::BtnClickSound>();
    auto& switchObject = run.world.Create("MusicSwitch");
    auto& switcher = switchObject.AddComponent<UI::Switcher>();
    switcher.button = &switchObject.AddComponent<Engine::Button>();
    // The button field is filled after the component was added, so Awake is called by hand once
    // the field is set.
    switcher.Awake();
    run.world.Frames(1);

    // A new profile starts with music on, so the first switch click turns it off and the second
    // turns it on again.
    button.Click();
    switcher.button->Click();  // on → off
    switcher.button->Click();  // off → on
    run.world.Frames(1);
    EXPECT_EQ(run.audio.PlayCount(UI::UISounds::ClickClip), 1);
    EXPECT_EQ(run.audio.PlayCount(UI::UISounds::SwitchOffClip), 1);
    EXPECT_EQ(run.audio.PlayCount(UI::UISounds::SwitchOnClip), 1);
    std::vector<std::string> order;
    // Records of other backend calls are skipped, so the comparison covers just the order in which
    // clips were started.
    for (const auto& record : run.audio.Records()) {
        if (record.call == Engine::SilentAudioBackend::Call::Play) {
            order.push_back(record.clip);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{UI::UISounds::ClickClip, UI::UISounds::SwitchOffClip,
                                               UI::UISounds::SwitchOnClip}));
}

}  // namespace
