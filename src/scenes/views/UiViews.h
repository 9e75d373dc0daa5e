#pragma once
// The level's screen-space UI as the player sees it: the HUD bound to the game's counters and the start
// screen (tap to play).

#include <optional>
#include <string>

#include "common/Enums.h"
#include "engine/Event.h"
#include "level/outcome/GameUI.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi {
struct LevelEvents;

class AssistEffectHandler;
class ClientsCountView;
class ProgressManager;
class ResourceStorage;
class ComboHandler;
class Level;
class LevelConfig;
class LevelTime;
class MoneyCounter;

class GoalCounterView;
namespace UI {
class CakeButton;
class StartScreen;
}  // namespace UI

namespace Views {

// Shows the counters in the HUD's labels; a label's text is formatted and set only when its value changed.
class HudView : public Engine::Component {
public:
    Level* level = nullptr;
    GoalCounterView* goal = nullptr;
    LevelTime* clock = nullptr;
    ClientsCountView* clientsLeft = nullptr;
    MoneyCounter* money = nullptr;
    ComboHandler* combo = nullptr;
    UI::CakeButton* cake = nullptr;

    Engine::Image* goalIcon = nullptr;
    Engine::Text* goalText = nullptr;
    Engine::Image* goalFill = nullptr;
    Engine::GameObject* clockPanel = nullptr;
    Engine::Image* timeIcon = nullptr;
    Engine::Text* timeText = nullptr;
    // The money earned so far; hidden where the goal panel already counts it (a money goal).
    Engine::GameObject* moneyPanel = nullptr;
    Engine::Text* moneyText = nullptr;
    Engine::GameObject* comboPanel = nullptr;
    Engine::Text* comboText = nullptr;
    Engine::Image* comboFill = nullptr;
    Engine::Text* cakeText = nullptr;
    Engine::GameObject* bonusPanel = nullptr;
    Engine::Image* bonusIcon = nullptr;

    void LateUpdate() override;

private:
    void ShowGoal(const LevelConfig& config);
    void ShowClock(const LevelConfig& config);

    // What the labels and icons show now.
    std::optional<LevelGoals> _shownGoal;
    int _shownTarget = -1;
    std::string _nothingCounted;
    std::optional<LevelBonusGoals> _shownBonus;
    std::optional<bool> _shownClockIcon;
    int _shownSeconds = -1;
    int _shownMoney = -1;
    int _shownCombo = -1;
};

// The start screen: the level's goal, its bonus goal and "Tap to play"; a tap anywhere starts the level
// (through the start screen's game part) and hides the screen.
class StartScreenView : public Engine::Component, public IStartScreen {
public:
    UI::StartScreen* screen = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* goalLine = nullptr;
    Engine::Image* goalIcon = nullptr;
    Engine::Text* bonusLine = nullptr;
    Engine::Button* playButton = nullptr;

    // Texts in the run's language, shown again when the language changes.
    void Construct(Engine::Container& container) override;
    // Wired when woken, so a tap in the very frame the screen opens counts.
    void Awake() override;
    void Show(Level& level) override;

private:
    void ShowTexts();

    Level* _level = nullptr;
    Nixa::Localization::LocalizationManager* _localization = nullptr;
    Engine::Subscription _click;
    Engine::Subscription _languageSwitch;
};

}  // namespace Views
}  // namespace Zuzuvidi
