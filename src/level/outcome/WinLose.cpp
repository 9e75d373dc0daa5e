#include "level/outcome/WinLose.h"

#include <algorithm>

#include "engine/Container.h"
#include "engine/Log.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/LevelTime.h"
#include "level/clients/Client.h"
#include "level/clients/ClientsGroup.h"
#include "level/cooking/FoodSlot.h"
#include "level/outcome/GoalCounter.h"
#include "level/outcome/LevelWindows.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi {

void WinLose::Construct(Engine::Container& container) {
    _events = &container.Get<LevelEvents>();
    _level = &container.Get<Level>();
    _clientsGroup = &container.Get<ClientsGroup>();
    _winWindow = &container.Get<IWinWindow>();
    _loseWindow = &container.Get<ILoseWindow>();
    _progressManager = &container.Get<ProgressManager>();
}

void WinLose::Initialize() {
    _subscriptions.Clear();
    _subscriptions += _clientsGroup->AllClientsLeftHandler.Subscribe([this] { OnAllClientsLeft(); });
    _subscriptions += _events->GoAwayHandler.Subscribe([this](Client& client) { OnClientGoAway(client); });
    _subscriptions += _events->BurntHandler.Subscribe([this](FoodSlot& slot) { OnFoodBurnt(slot); });
    _subscriptions += _events->MoveToTrashHandler.Subscribe([this](FoodSlot& slot) { OnFoodToTrash(slot); });
    _subscriptions += _events->TimeIsOverHandler.Subscribe([this] { TimeIsOver(); });
    _subscriptions += _events->CountChangeHandler.Subscribe(
        [this](int current, int target) { OnCounterChange(current, target); });
}

void WinLose::OnCounterChange(int current, int /*target*/) {
    _currentGoalCount = current;
}

void WinLose::OnAllClientsLeft() {
    StartRoutine(JudgeLater());
}

void WinLose::TimeIsOver() {
    StartRoutine(JudgeLater());
}

Engine::Routine WinLose::JudgeLater() {
    co_await Engine::WaitRealSeconds(JudgeDelay);
    // A paused level is judged when play resumes: a decision taken under the pause popup would be undone by
    // its resume (which returns the level to Playing).
    if (_level->State() == LevelState::Paused) {
        co_await Engine::WaitWhile([this] { return _level->State() == LevelState::Paused; });
    }
    // The money goal hears of the money 1.5 s of game time late, which the 2 real seconds cover only while
    // the game runs; a pause in between would judge an old total, so the money itself is judged.
    if (_level->Config().LevelGoal() == LevelGoals::Money) {
        _currentGoalCount = std::max(_currentGoalCount, _level->Money());
    }
    if (_currentGoalCount < _level->Config().LevelTarget()) {
        Lose(LoseWindowDelay);
    } else {
        Win();
    }
}

bool WinLose::BonusGoalIs(LevelBonusGoals goal) const {
    return _level->HasConfig() && _level->Config().LevelBonusGoal() == goal;
}

void WinLose::OnFoodBurnt(FoodSlot& /*slot*/) {
    if (BonusGoalIs(LevelBonusGoals::NoBurntFood)) {
        Lose(LoseWindowBonusGoalDelay);
    }
}

void WinLose::OnFoodToTrash(FoodSlot& /*slot*/) {
    if (BonusGoalIs(LevelBonusGoals::NoTrash)) {
        Lose(LoseWindowBonusGoalDelay);
    }
}

void WinLose::OnClientGoAway(Client& /*client*/) {
    // Clients still at the counter when the clock ran out may walk away without breaking the goal.
    if (BonusGoalIs(LevelBonusGoals::NoUnservicedClient) && !_level->TimeIsOver()) {
        Lose(LoseWindowBonusGoalDelay);
    }
}

bool WinLose::Finish() {
    if (_level->State() == LevelState::Finished) {
        return false;
    }
    _level->SetState(LevelState::Finished);
    return true;
}

void WinLose::Lose(float delay) {
    if (!Finish()) {
        return;
    }
    _progressManager->CommitLevelEnd();
    StartRoutine(ShowLoseLater(delay));
}

Engine::Routine WinLose::ShowLoseLater(float delay) {
    co_await Engine::WaitSeconds(delay);
    _level->SetTimeScale(0.0f);
    _loseWindow->SetCurrentGoalCount(_currentGoalCount);
    _loseWindow->Show();
    _events->WinLoseHandler(false);
}

void WinLose::Win() {
    if (!Finish()) {
        return;
    }
    // Committed at once: a game closed while the win window shows keeps the level.
    _progressManager->AddLevelNum(_level->Restaraunt());
    _progressManager->CommitLevelEnd();
    ShowWinLater();
}

void WinLose::ShowWinLater() {
    StartRoutine(ShowWinAfter(WinWindowDelay));
}

Engine::Routine WinLose::ShowWinAfter(float delay) {
    co_await Engine::WaitSeconds(delay);
    _level->SetTimeScale(0.0f);
    _winWindow->Show();
    _events->WinLoseHandler(true);
}

void WinLose::WinByCheat() {
    _events->CheatHandler();
    Win();
}

void WinLose::LooseByCheat() {
    _events->CheatHandler();
    Lose(CheatLoseDelay);
}

void WinLoseAdv::Win() {
    if (!Finish()) {
        return;
    }
    _progressManager->AddAdventure0LevelNum();
    _progressManager->CommitLevelEnd();
    ShowWinLater();
}

}  // namespace Zuzuvidi
