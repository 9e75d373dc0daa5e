#pragma once
// The level's sounds: a tap on a source, a dish served, a bill paid, a dish burnt or thrown away, the win
// and lose jingles, the music loop and the street's ambience. Sounds go through the project's mixer groups
// ("Music", "UI", "Kitchen", "Ambient"). Music and ambience pause with the level and stop once it is decided.

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class AudioMixer;
class AudioSource;
}  // namespace Engine

namespace Zuzuvidi {
class KorvaneAdsController;
class Level;
struct LevelEvents;
struct LevelFlowEvents;
}  // namespace Zuzuvidi

namespace Zuzuvidi::Views {

class LevelSounds : public Engine::Component {
public:
    // The clips played, by name under content/audio (validate-content checks each file).
    static constexpr const char* MusicClip = "music_loop";
    static constexpr const char* AmbientClip = "ambient_loop";
    static constexpr const char* TapClip = "tap";
    static constexpr const char* ServedClip = "ding";
    static constexpr const char* BurntClip = "burn";
    static constexpr const char* PaidClip = "coin";
    static constexpr const char* WinClip = "win";
    static constexpr const char* LoseClip = "lose";
    static constexpr const char* TrashClip = "trash";
    // A slot's dish is ready (played by the slot's own dish sound).
    static constexpr const char* CookedClip = "cooked";
    static constexpr std::array<const char*, 10> Clips{MusicClip, AmbientClip, TapClip, ServedClip,
                                                       BurntClip, PaidClip,    WinClip, LoseClip,
                                                       TrashClip, CookedClip};

    // The music loop of this restaurant (its level scene names it).
    std::string musicClip = MusicClip;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override { _subscriptions.Clear(); }
    // An interruption from outside the game (an advert): the music pauses if it was playing, and plays on
    // when the advert closes, unless the level is paused or decided then.
    void OnPauseBySDK();
    void OnResumeBySDK();

private:
    void PlayBackground();
    static void PlayOn(Engine::AudioSource& source);
    void OnLevelPause(const Level& level);
    Engine::AudioSource& MakeSource(const char* name, const char* group);
    Engine::AudioMixer* _mixer = nullptr;
    LevelEvents* _events = nullptr;
    LevelFlowEvents* _flow = nullptr;
    KorvaneAdsController* _ads = nullptr;
    // An advert is on screen; the music waits for it to close.
    bool _adOnScreen = false;
    // The level is paused, and its music and ambience with it.
    bool _levelPaused = false;
    // The level was won or lost: music and ambience are stopped until play goes on.
    bool _decided = false;
    Engine::AudioSource* _ui = nullptr;
    Engine::AudioSource* _kitchen = nullptr;
    Engine::AudioSource* _music = nullptr;
    Engine::AudioSource* _ambient = nullptr;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi::Views
