/*
 * Drives one level from set-up to leaving, keeping its state, the world's time scale and the
 * player's lives in step. Construct fetches the services, Initialize picks the configuration and
 * leaves time frozen, and StartGame sets it running. The ways out differ in what they cost:
 * Restart and Exit may take a life and Exit may show an ad first, while QuickExit and
 * ToMapAfterWin take none. Other parts learn of these steps through the events in _flow.
 */
#include "level/Level.h"

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "level/LevelFlowEvents.h"
#include "progress/PlayAssistOptions.h"
#include "progress/ProgressManager.h"
#include "services/ads/AdsUIBlocker.h"
#include "services/ads/KorvaneAdsController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/scenes/SceneLoader.h"

namespace Zuzuvidi {

using Engine::Log::Cat;

// Must run before the other steps, which use the progress manager, flow, ads and analytics without
// a null check. The two TryGet results may be null and are checked where they are used. The
// container is kept for a later lookup in ResumeExit.
void Level::Construct(Engine::Container& container) {
    _container = &container;
    _progressManager = &container.Get<ProgressManager>();
    // Optional: a level can be played without clients (its clock and the judge only).
    _clientsGroup = container.TryGet<ILevelClients>();
    // Optional: a scene without the ads blocker leaves at once.
    _adsUIBlocker = container.TryGet<AdsUIBlocker>();
    _flow = &container.Get<LevelFlowEvents>();
    _ads = &container.Get<KorvaneAdsController>();
    _analytics = &container.Get<Analytics::AnalyticsController>();
}

void Level::Initialize() {
    _timeIsOver = false;
    _state = LevelState::Paused;
    SetTimeScale(0.0f);
    const int restNum = Restaraunt();
    _levelNum = restNum == AdventureRestaurant ? _progressManager->GetAdventure_0Level()
                                               : _progressManager->GetLevelNum(restNum);
    Engine::Log::Info(Cat("Current level: ", _levelNum, ". rest: ", restNum));
    _config = nullptr;
    if (_restarauntConfig) {
        _config = _restarauntConfig->GetLevel(_levelNum).Level;
    }
    // Returning here skips the initialise events and leaves HasConfig() false; Config()
    // dereferences the pointer, so callers must ask HasConfig() first.
    if (!_config) {
        // Content validation refuses an empty infinite pool; this only guards a scene built without it.
        Engine::Log::Error(Cat("Level: restaurant ", restNum, " has no level ", _levelNum,
                               " and no infinite levels; the level cannot start"));
        return;
    }
    // A goal without a registered counter is allowed. The counter is initialised before the
    // events, so their listeners find it ready.
    if (ILevelGoalCounter* counter = _goalCounters.GetValue(_config->LevelGoal())) {
        counter->Initialize();
    }
    _flow->LevelInitializeHandler.Invoke();
    _flow->LevelInitializeHandlerArgs.Invoke(*this);
}

void Level::StartGame() {
    // Generators start before the clock is released, and the event comes last, so its listeners
    // already see the Playing state.
    for (ILevelGenerator* generator : _generators) {
        generator->StartWork();
    }
    SetTimeScale(1.0f);
    _state = LevelState::Playing;
    _flow->LevelStartHandler.Invoke(*this);
}

void Level::Pause() {
    SendDesignEvent(Cat("pause:0", EventSuffix("__")));
    // A decided level stays decided: pausing in the moment before its window opens must not let the judge
    // decide it again.
    if (_state != LevelState::Finished) {
        _state = LevelState::Paused;
    }
    SetTimeScale(0.0f);
    _flow->LevelPauseHandler.Invoke(*this);
}

void Level::UnPause() {
    SendDesignEvent(Cat("continue:0", EventSuffix("__level")));
    // As in Pause, a decided level keeps its Finished state, although its time runs again.
    if (_state != LevelState::Finished) {
        _state = LevelState::Playing;
    }
    SetTimeScale(1.0f);
    _flow->LevelPauseHandler.Invoke(*this);
}

void Level::Restart() {
    ResumeRestart();
}

void Level::ResumeRestart() {
    SendDesignEvent(Cat("retry:0", EventSuffix("__level")));
    SetTimeScale(1.0f);
    // The life is taken before the restart event, so listeners see the reduced count.
    if (KeepsLifeOnLeaving()) {
        Engine::Log::Info("dont substract life");
    } else {
        _progressManager->SubtractLife();
    }
    _flow->LevelRestartHandler.Invoke(Restaraunt(), _levelNum);
    Engine::Log::Info("Its ResumeCallback");
}

void Level::Exit() {
    if (_adsUIBlocker) {
        _adsUIBlocker->Show();
    }
    // Without ready ads the exit goes on at once; otherwise ResumeExit runs as the ad's callback.
    // The callback captures this, so the level must still exist when it is called.
    if (!_ads->IsInited()) {
        ResumeExit();
        return;
    }
    SendDesignEvent(Cat("ads:interstitial:0", EventSuffix("__")));
    Engine::Log::Info("request interstitial from exit");
    _ads->ShowInterstitialTransitionToMenu(
        Cat("_", Restaraunt(), FoodTruckName(), "__", _levelNum, "__buttonClick"), [this] { ResumeExit(); });
}

void Level::ResumeExit() {
    SetTimeScale(1.0f);
    const int restNum = Restaraunt();
    if (KeepsLifeOnLeaving()) {
        Engine::Log::Info("dont substract life");
    } else if (restNum == AdventureRestaurant) {
        _progressManager->SubtractAdventure0Life();
        // Optional: only the adventure's scene binds the popup shown when its lives run out.
        auto* popup = _container->TryGet<IAdventureLosePopup>();
        // Read after the subtraction: leaving with one life gives 0 and opens the popup. That path
        // freezes time again, takes back the blocker shown by Exit and returns without raising the
        // exit event, so the level is not left.
        if (_progressManager->GetAdventure0Lives() <= 0 && popup != nullptr) {
            SetTimeScale(0.0f);
            if (_adsUIBlocker) {
                _adsUIBlocker->Hide();
            }
            popup->Show();
            return;
        }
    } else {
        _progressManager->SubtractLife();
    }
    SendDesignEvent(Cat("exit:map:0", EventSuffix("__level")));
    _flow->LevelExitHandler.Invoke(restNum, _levelNum, false);
    Engine::Log::Info("Its ResumeCallback");
}

// Leaves without an ad or the loss of a life.
void Level::QuickExit() {
    SendDesignEvent(Cat("exit:map:0", EventSuffix("__level")));
    SetTimeScale(1.0f);
    _flow->LevelExitHandler.Invoke(Restaraunt(), _levelNum, false);
}

void Level::ToMapAfterWin() {
    ResumeToMap();
}

void Level::ResumeToMap() {
    _ads->IncrementAdCounter();
    SetTimeScale(1.0f);
    // The last argument is true only on this way out; the other exits pass false.
    _flow->LevelExitHandler.Invoke(Restaraunt(), _levelNum, true);
    Engine::Log::Info("Its ResumeCallback");
}

void Level::Continue() {
    // Clients are added only when none are left, so continuing after the clock ran out with
    // clients still to come adds nobody.
    if (_clientsGroup && _clientsGroup->ClientsLeft() <= 0 && _config) {
        _clientsGroup->AddClients(_config->ClientsForContinue());
    }
    SetTimeScale(1.0f);
    // Set without the Finished check used in UnPause, since continuing is meant to reopen a
    // decided level.
    _state = LevelState::Playing;
    _flow->LevelContinueHandler.Invoke();
    // Cleared after the event, so listeners of LevelContinueHandler still read the old value from
    // TimeIsOver().
    _timeIsOver = false;
}

void Level::OnPauseGame() {
    Engine::Log::Info("OnPauseGame");
    StopAllRoutines();
}

void Level::OnResumeGame() {
    Engine::Log::Info("OnResumeGame");
}

void Level::OnApplicationPause(bool paused) {
    if (!InProgress() || _progressManager->ProfileIsNull()) {
        return;
    }
    if (paused) {
        // Taken as the app goes away, so the life is already gone if the app never comes back.
        _progressManager->SubtractLife();
    } else {
        _progressManager->AddLives(1);  // gives back the life taken when the app went away
    }
}

void Level::OnApplicationQuit() {
    // Guarded like the pause: without a loaded profile there is no life to take.
    if (InProgress() && !_progressManager->ProfileIsNull()) {
        _progressManager->SubtractLife();
    }
}

void Level::OnDestroy() {
    if (!_progressManager->ProfileIsNull()) {
        _progressManager->WriteLastUpgrades();
    }
}

int Level::GetContinuousLevelNum() const {
    return _progressManager->GetLevelNum(Restaraunt());
}

int Level::Restaraunt() const {
    // 0 means that no restaurant was set.
    return _restarauntConfig ? _restarauntConfig->RestNum() : 0;
}

const std::string& Level::FoodTruckName() const {
    // The function returns a reference, so the empty fallback has to outlive the call.
    static const std::string none;
    return _restarauntConfig ? _restarauntConfig->FoodTruckName() : none;
}

int Level::LevelsCount() const {
    return _restarauntConfig ? static_cast<int>(_restarauntConfig->Levels().size()) : 0;
}

int Level::Money() const {
    return _moneyCounter ? _moneyCounter->Money() : 0;
}

int Level::Clients() const {
    return _clientsGroup ? _clientsGroup->ClientsLeft() : 0;
}

void Level::SetTimeScale(float scale) {
    // The slower game scales the level's every speed; a stopped level stays stopped.
    GetWorld().GetTime().SetTimeScale(scale * PlayAssists::GameSpeed(_progressManager->Store()));
}

bool Level::KeepsLifeOnLeaving() const {
    // Covers _levelNum 0, 1 and 2 of restaurant 1, which the analytics texts number 1 to 3.
    return Restaraunt() == 1 && _levelNum < 3;
}

std::string Level::EventSuffix(const char* separator) const {
    // For restaurant 2 with the truck name "Taco", _levelNum 4 and "__level", this gives
    // "2Taco__level5".
    return Cat(Restaraunt(), FoodTruckName(), separator, _levelNum + 1);
}

void Level::SendDesignEvent(const std::string& text) const {
    _analytics->SendDesignEvent(text);
}

}  // namespace Zuzuvidi
