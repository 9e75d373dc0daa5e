#include "scenes/views/LevelSounds.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/LevelFlowEvents.h"
#include "services/ads/KorvaneAdsController.h"

namespace Zuzuvidi::Views {

void LevelSounds::Construct(Engine::Container& container) {
    _mixer = &container.Get<Engine::AudioMixer>();
    _events = &container.Get<LevelEvents>();
    _flow = &container.Get<LevelFlowEvents>();
    _ads = &container.Get<KorvaneAdsController>();
}

void LevelSounds::OnPauseBySDK() {
    _adOnScreen = true;
    if (_music->IsPlaying()) {
        _music->Pause();
    }
}

// The music plays on when nothing else holds it: a level paused meanwhile keeps it paused until the level
// resumes, and a level decided meanwhile keeps it stopped.
void LevelSounds::OnResumeBySDK() {
    _adOnScreen = false;
    if (!_levelPaused && !_decided) {
        PlayOn(*_music);
    }
}

void LevelSounds::PlayOn(Engine::AudioSource& source) {
    if (source.IsPaused()) {
        source.UnPause();
    } else if (!source.IsPlaying()) {
        source.Play();
    }
}

// Music and ambience go on from where they were paused, or start again after the level's end stopped them;
// an advert still on screen keeps the music waiting until it closes.
void LevelSounds::PlayBackground() {
    _levelPaused = false;
    _decided = false;
    PlayOn(*_ambient);
    if (!_adOnScreen) {
        PlayOn(*_music);
    }
}

void LevelSounds::OnLevelPause(const Level& level) {
    if (level.State() == LevelState::Playing) {
        PlayBackground();
    } else if (level.State() == LevelState::Paused) {
        _levelPaused = true;
        _music->Pause();
        _ambient->Pause();
    }
}

Engine::AudioSource& LevelSounds::MakeSource(const char* name, const char* group) {
    auto& source = GetScene().CreateObject(name, &GetGameObject()).AddComponent<Engine::AudioSource>();
    source.SetOutputGroup(_mixer->FindGroup(group));
    return source;
}

void LevelSounds::Start() {
    _ui = &MakeSource("UISounds", "UI");
    _kitchen = &MakeSource("KitchenSounds", "Kitchen");
    _music = &MakeSource("Music", "Music");
    _music->SetClip(musicClip);
    _music->SetLoop(true);
    _music->SetVolume(0.5f);
    _music->Play();
    _ambient = &MakeSource("Ambient", "Ambient");
    _ambient->SetClip(AmbientClip);
    _ambient->SetLoop(true);
    _ambient->SetVolume(0.35f);
    _ambient->Play();
    _subscriptions += _flow->LevelPauseHandler.Subscribe([this](Level& level) { OnLevelPause(level); });
    _subscriptions += _flow->LevelContinueHandler.Subscribe([this] { PlayBackground(); });
    _subscriptions += _events->AddComponentHandler.Subscribe(
        [this](FoodComponentEnum) { _ui->PlayOneShot(TapClip, 0.7f); });
    _subscriptions +=
        _events->AcceptByClientHandler.Subscribe([this](FoodSlot&) { _kitchen->PlayOneShot(ServedClip); });
    _subscriptions +=
        _events->BurntHandler.Subscribe([this](FoodSlot&) { _kitchen->PlayOneShot(BurntClip); });
    _subscriptions +=
        _events->MoveToTrashHandler.Subscribe([this](FoodSlot&) { _kitchen->PlayOneShot(TrashClip, 0.8f); });
    _subscriptions +=
        _events->MoneyChangeByClientHandler.Subscribe([this](Client&) { _ui->PlayOneShot(PaidClip, 0.8f); });
    // An advert has sound of its own: the music waits while one is on screen.
    _subscriptions += _ads->OnAdDisplayed.Subscribe([this] { OnPauseBySDK(); });
    _subscriptions += _ads->OnAdClosed.Subscribe([this] { OnResumeBySDK(); });
    _subscriptions += _events->WinLoseHandler.Subscribe([this](bool isWin) {
        _decided = true;
        _music->Stop();
        _ambient->Stop();
        _ui->PlayOneShot(isWin ? WinClip : LoseClip);
    });
}

}  // namespace Zuzuvidi::Views
