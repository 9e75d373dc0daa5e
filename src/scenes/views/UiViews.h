#pragma once
// The level's screen-space UI as the player sees it: the HUD bound to the game's counters, the start screen
// (tap to play) and the result panel shown by the win and lose windows.

#include <optional>
#include <string>

#include "common/Enums.h"
#include "engine/Event.h"
#include "level/outcome/GameUI.h"
#include "level/outcome/LevelWindows.h"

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
}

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
    Engine::Image* cakeImage = nullptr;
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

// The start screen: the level's goal, its bonus goal and "Tap to play"; a tap anywhere starts the level.
class StartScreenView : public Engine::Component, public IStartScreen {
public:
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

// The result panel: won or lost, the money earned, the goal reached, and one button (next level or retry).
class ResultPanel : public Engine::Component {
public:
    Engine::Text* title = nullptr;
    Engine::Text* details = nullptr;
    Engine::Text* buttonText = nullptr;
    Engine::Button* button = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void ShowResult(Level& level, bool won, int goalCount, int berries = 0, int sugar = 0);
    bool Won() const { return _won; }

private:
    void ShowTexts();

    Level* _level = nullptr;
    Nixa::Localization::LocalizationManager* _localization = nullptr;
    bool _won = false;
    int _goalCount = 0;
    int _berries = 0;
    int _sugar = 0;
    Engine::Subscription _click;
    Engine::Subscription _languageSwitch;
};

// The win and lose windows of this build: they record what the judge told them and show the result panel.
// Pays the level's berries when shown: the money earned, the level's reward and the assistant's bonus
// (doubled while the masters' help offer runs), and the level's Sugar reward.
class ResultWinWindow : public WinWindow {
public:
    ResultPanel* panel = nullptr;
    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override { _goalSubscription.Reset(); }
    void Show() override;
    int PaidBerries() const { return _paidBerries; }

private:
    int _goalCount = 0;
    Engine::Subscription _goalSubscription;
    ResourceStorage* _storage = nullptr;
    LevelEvents* _events = nullptr;
    AssistEffectHandler* _assist = nullptr;
    ProgressManager* _progress = nullptr;
    int _paidBerries = 0;
};

class ResultLoseWindow : public LoseWindow {
public:
    ResultPanel* panel = nullptr;
    void Show() override;
};

}  // namespace Views
}  // namespace Zuzuvidi
