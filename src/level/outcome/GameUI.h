#pragma once
// The level's UI shell. Once the gameplay components are initialised (the level events' LevelInitHandler) it
// initialises its own UI components in order, shows the bonus goal and opens the start screen.

#include <vector>

#include "common/IInitializable.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi {
struct LevelEvents;
class BonusGoalView;
class Level;

// The start screen as the level UI uses it (the screen itself belongs to the level windows).
class IStartScreen {
public:
    virtual ~IStartScreen() = default;
    virtual void Show(Level& level) = 0;
};
}  // namespace Zuzuvidi

namespace Zuzuvidi::UI {

class GameUI : public Engine::Component {
public:
    // Authored, in initialisation order.
    std::vector<IInitializable*> _initializables;
    BonusGoalView* _bonusGoalView = nullptr;
    IStartScreen* _startScreen = nullptr;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override { _subscription.Reset(); }

private:
    void OnLevelInit();

    Level* _level = nullptr;
    LevelEvents* _events = nullptr;
    Engine::Subscription _subscription;
};

}  // namespace Zuzuvidi::UI
