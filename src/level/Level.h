#pragma once
// One level of a restaurant: picks its configuration, owns the level state and the game's time scale, and
// carries the level through start, pause, resume, restart, exit, continue after losing and the return to the
// map.

#include <string>
#include <vector>

#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "common/IInitializable.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "level/LevelParts.h"
#include "level/config/LevelConfig.h"
#include "level/config/RestarauntConfig.h"

namespace Zuzuvidi {

class AdsUIBlocker;
class KorvaneAdsController;
struct LevelFlowEvents;
namespace Analytics {
class AnalyticsController;
}
class ProgressManager;
class SceneLoader;

// An automatic food producer that starts working when the level starts (the kitchen's generators).
class ILevelGenerator {
public:
    virtual ~ILevelGenerator() = default;
    virtual void StartWork() = 0;
};

// Shown instead of leaving when the adventure has run out of lives (the adventure scene binds one).
class IAdventureLosePopup {
public:
    virtual ~IAdventureLosePopup() = default;
    virtual void Show() = 0;
};

class Level : public Engine::Component, public IInitializable {
public:
    static constexpr int AdventureRestaurant = 4;

    // Scene set-up (what the scene's authoring would hold).
    void SetRestaurant(const RestarauntConfig& config) { _restarauntConfig = &config; }
    void SetGoalCounter(LevelGoals goal, ILevelGoalCounter& counter) {
        _goalCounters.SetValue(goal, &counter);
    }
    void SetMoneyCounter(ILevelMoney& counter) { _moneyCounter = &counter; }
    void AddGenerator(ILevelGenerator& generator) { _generators.push_back(&generator); }

    void Construct(Engine::Container& container) override;
    void Initialize() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void StartGame();
    void Pause();
    void UnPause();
    void Restart();
    void Exit();
    void QuickExit();
    void ToMapAfterWin();
    void Continue();
    // Answers the host page's pause and resume notifications (the portal build).
    void OnPauseGame();
    void OnResumeGame();

    int GetContinuousLevelNum() const;

    const LevelConfig& Config() const { return *_config; }
    bool HasConfig() const { return _config != nullptr; }
    LevelState State() const { return _state; }
    void SetState(LevelState state) { _state = state; }
    bool TimeIsOver() const { return _timeIsOver; }
    void SetTimeIsOver(bool over) { _timeIsOver = over; }
    bool InProgress() const { return _state < LevelState::Finished; }

    int Restaraunt() const;
    const std::string& FoodTruckName() const;
    int LevelNum() const { return _levelNum; }
    int LevelsCount() const;
    int Money() const;
    int Clients() const;

    // Sets the world's time scale: 0 freezes the clock, cooking, patience and the client schedule together.
    void SetTimeScale(float scale);

private:
    void ResumeRestart();
    void ResumeExit();
    void ResumeToMap();
    void SendDesignEvent(const std::string& text) const;
    std::string EventSuffix(const char* separator) const;
    bool KeepsLifeOnLeaving() const;

    const RestarauntConfig* _restarauntConfig = nullptr;
    EnumedArray<ILevelGoalCounter*, LevelGoals> _goalCounters =
        EnumedArray<ILevelGoalCounter*, LevelGoals>::Create();
    ILevelMoney* _moneyCounter = nullptr;
    std::vector<ILevelGenerator*> _generators;
    ProgressManager* _progressManager = nullptr;
    ILevelClients* _clientsGroup = nullptr;
    AdsUIBlocker* _adsUIBlocker = nullptr;
    Engine::Container* _container = nullptr;
    LevelFlowEvents* _flow = nullptr;
    KorvaneAdsController* _ads = nullptr;
    Analytics::AnalyticsController* _analytics = nullptr;

    int _levelNum = 0;
    const LevelConfig* _config = nullptr;
    LevelState _state = LevelState::Paused;
    bool _timeIsOver = false;
};

}  // namespace Zuzuvidi
