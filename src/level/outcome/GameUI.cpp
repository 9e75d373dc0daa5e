/*
 * Waits for the level's init event, then brings up the UI in a fixed order.
 */
#include "level/outcome/GameUI.h"

#include "engine/Container.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/outcome/GoalViews.h"

namespace Zuzuvidi::UI {

void GameUI::Construct(Engine::Container& container) {
    _level = &container.Get<Level>();
    _events = &container.Get<LevelEvents>();
}

void GameUI::Start() {
    _subscription = _events->LevelInitHandler.Subscribe([this] { OnLevelInit(); });
}

void GameUI::OnLevelInit() {
    // List entries must not be null, unlike the two optional views below. The start screen comes
    // last, when the listed components are ready.
    for (auto* initializable : _initializables) {
        initializable->Initialize();
    }
    if (_bonusGoalView != nullptr) {
        _bonusGoalView->Show(_level->Config());
    }
    if (_startScreen != nullptr) {
        _startScreen->Show(*_level);
    }
}

}  // namespace Zuzuvidi::UI
