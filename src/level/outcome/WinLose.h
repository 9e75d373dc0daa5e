#pragma once
// The outcome judge. When the clients are over or the clock runs out it waits 2 s of real time (the level
// plays on meanwhile; a paused level is judged once play resumes) and then compares the goal count with the
// target: a win records the next level number and shows the win window, a miss shows the lose window. A
// broken bonus goal (a burnt dish, a dish thrown away, a client who ran out of patience while the clock still
// ran) loses at once. Only the first decision counts until a continue returns the level to play.

#include "common/Enums.h"
#include "common/IInitializable.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi {
struct LevelEvents;

class Client;
class ClientsGroup;
class FoodSlot;
class Level;
class ILoseWindow;
class ProgressManager;
class IWinWindow;

class WinLose : public Engine::Component, public IInitializable {
public:
    static constexpr float LoseWindowDelay = 2.0f;
    static constexpr float LoseWindowBonusGoalDelay = 2.0f;
    static constexpr float WinWindowDelay = 2.0f;
    // Real seconds between the end of the clients or of the clock and the judgement.
    static constexpr float JudgeDelay = 2.0f;
    static constexpr float CheatLoseDelay = 0.1f;

    void Construct(Engine::Container& container) override;
    void Initialize() override;
    void OnDestroy() override { _subscriptions.Clear(); }

    virtual void Win();
    void WinByCheat();
    void LooseByCheat();

    int CurrentGoalCount() const { return _currentGoalCount; }

protected:
    // Moves the level to Finished; false when it already was (the decision was made).
    bool Finish();
    void ShowWinLater();

    Level* _level = nullptr;
    ClientsGroup* _clientsGroup = nullptr;
    IWinWindow* _winWindow = nullptr;
    ILoseWindow* _loseWindow = nullptr;
    ProgressManager* _progressManager = nullptr;

private:
    void OnAllClientsLeft();
    void OnClientGoAway(Client& client);
    void OnFoodBurnt(FoodSlot& slot);
    void OnFoodToTrash(FoodSlot& slot);
    void TimeIsOver();
    void OnCounterChange(int current, int target);
    void Lose(float delay);
    bool BonusGoalIs(LevelBonusGoals goal) const;
    Engine::Routine JudgeLater();
    Engine::Routine ShowLoseLater(float delay);
    Engine::Routine ShowWinAfter(float delay);

    int _currentGoalCount = 0;
    LevelEvents* _events = nullptr;
    Engine::Subscriptions _subscriptions;
};

// The adventure's judge: a win advances the adventure instead of a restaurant.
class WinLoseAdv : public WinLose {
public:
    void Win() override;
};

}  // namespace Zuzuvidi
