#include "scenes/views/UiViews.h"

#include "common/EnumTraits.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/LevelTime.h"
#include "level/boosters/AssistEffectHandler.h"
#include "level/clients/ClientsCountView.h"
#include "level/outcome/CakeButton.h"
#include "level/outcome/ComboHandler.h"
#include "level/outcome/GoalCounter.h"
#include "level/outcome/GoalViews.h"
#include "level/outcome/MoneyCounter.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"
#include "progress/resources/WinPayout.h"
#include "scenes/views/LevelUiNeeds.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::Views {

using Engine::Color;

namespace {

// Sets a label's text when it differs from what it shows (setting a text lays it out again).
void Show(Engine::Text* label, const std::string& text) {
    if (label && label->GetText() != text) {
        label->SetText(text);
    }
}

std::string GoalSprite(LevelGoals goal) {
    return "ui/hud/goal_" + std::string(EnumName(goal));
}

}  // namespace

void HudView::LateUpdate() {
    if (!level || !level->HasConfig()) {
        return;
    }
    const auto& config = level->Config();
    ShowGoal(config);
    ShowClock(config);
    if (moneyPanel) {
        const bool shown = config.LevelGoal() != LevelGoals::Money;
        if (moneyPanel->ActiveSelf() != shown) {
            moneyPanel->SetActive(shown);
        }
    }
    if (moneyText && money && money->Money() != _shownMoney) {
        _shownMoney = money->Money();
        moneyText->SetText(std::to_string(_shownMoney));
    }
    if (comboPanel && combo) {
        const bool showCombo = combo->ComboCount() > 1;
        comboPanel->SetActive(showCombo);
        if (showCombo && comboText && combo->ComboCount() != _shownCombo) {
            _shownCombo = combo->ComboCount();
            comboText->SetText("x" + std::to_string(_shownCombo));
        }
        if (comboFill) {
            comboFill->SetFillAmount(combo->TimerFill());
        }
    }
    if (cake && cakeText) {
        Show(cakeText, cake->CountText());
        if (cakeImage) {
            cakeImage->SetColor(cake->Interactable() ? Color::White() : Color{0.55f, 0.55f, 0.55f, 1.0f});
        }
    }
    if (bonusPanel && _shownBonus != config.LevelBonusGoal()) {
        _shownBonus = config.LevelBonusGoal();
        const bool hasBonus = config.LevelBonusGoal() != LevelBonusGoals::None;
        bonusPanel->SetActive(hasBonus);
        if (hasBonus && bonusIcon) {
            bonusIcon->SetSprite("ui/hud/bonus_" + std::string(EnumName(config.LevelBonusGoal())));
        }
    }
}

void HudView::ShowGoal(const LevelConfig& config) {
    if (goalIcon && _shownGoal != config.LevelGoal()) {
        goalIcon->SetSprite(GoalSprite(config.LevelGoal()));
    }
    _shownGoal = config.LevelGoal();
    if (!goalText || !goal) {
        return;
    }
    if (goal->CountText().empty()) {
        // Nothing counted yet: none of the target.
        if (_shownTarget != config.LevelTarget()) {
            _shownTarget = config.LevelTarget();
            _nothingCounted = "0/" + std::to_string(_shownTarget);
        }
        Show(goalText, _nothingCounted);
    } else {
        Show(goalText, goal->CountText());
    }
    if (goalFill) {
        goalFill->SetFillAmount(goal->SliderMax() > 0 ? goal->SliderValue() / goal->SliderMax() : 0.0f);
    }
}

void HudView::ShowClock(const LevelConfig& config) {
    if (!timeText || !timeIcon) {
        return;
    }
    const bool hasClock = config.LevelTime() > 0.0f;
    if (_shownClockIcon != hasClock) {
        _shownClockIcon = hasClock;
        timeIcon->SetSprite(hasClock ? "ui/hud/clock" : "ui/hud/clients_left");
    }
    if (hasClock && clock) {
        const int seconds = clock->Seconds();
        if (seconds != _shownSeconds) {
            _shownSeconds = seconds;
            timeText->SetText(std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") +
                              std::to_string(seconds % 60));
        }
    } else if (clientsLeft) {
        Show(timeText, clientsLeft->Text());
    }
}

void StartScreenView::Awake() {
    if (playButton) {
        _click = playButton->AddListener([this] {
            if (_level && _level->State() == LevelState::Paused && !_level->TimeIsOver()) {
                GetGameObject().SetActive(false);
                _level->StartGame();
            }
        });
    }
}

void StartScreenView::Construct(Engine::Container& container) {
    _localization = &container.Get<Nixa::Localization::LocalizationManager>();
    _languageSwitch = _localization->LanguageSwitchHandler.Subscribe([this] { ShowTexts(); });
}

void StartScreenView::Show(Level& level) {
    _level = &level;
    GetGameObject().SetActive(true);
    if (goalIcon && level.HasConfig()) {
        goalIcon->SetSprite(GoalSprite(level.Config().LevelGoal()));
    }
    ShowTexts();
}

void StartScreenView::ShowTexts() {
    if (!_level || !_level->HasConfig()) {
        return;
    }
    const auto& config = _level->Config();
    if (title) {
        title->SetText(_localization->Format("level_title", {std::to_string(_level->LevelNum() + 1)}));
    }
    if (goalLine) {
        std::string goal = _localization->GetCountString(GoalKey(config.LevelGoal()), config.LevelTarget());
        if (config.LevelTime() > 0) {
            const auto seconds = static_cast<long long>(config.LevelTime());
            goal = _localization->Format(TimedGoalKey,
                                         {goal, _localization->GetCountString(TimeLimitKey, seconds)});
        }
        goalLine->SetText(goal);
    }
    if (bonusLine) {
        const std::string key = BonusKey(config.LevelBonusGoal());
        bonusLine->SetText(key.empty() ? std::string() : _localization->GetString(key));
    }
}

void ResultPanel::Awake() {
    if (button) {
        _click = button->AddListener([this] {
            if (!_level) {
                return;
            }
            GetGameObject().SetActive(false);
            if (_won) {
                _level->ToMapAfterWin();
            } else {
                _level->Restart();
            }
        });
    }
}

void ResultPanel::Construct(Engine::Container& container) {
    _localization = &container.Get<Nixa::Localization::LocalizationManager>();
    _languageSwitch = _localization->LanguageSwitchHandler.Subscribe([this] {
        if (_level) {
            ShowTexts();
        }
    });
}

void ResultPanel::ShowResult(Level& level, bool won, int goalCount, int berries, int sugar) {
    _level = &level;
    _won = won;
    _goalCount = goalCount;
    _berries = berries;
    _sugar = sugar;
    GetGameObject().SetActive(true);
    ShowTexts();
}

void ResultPanel::ShowTexts() {
    Level& level = *_level;
    const bool won = _won;
    const int goalCount = _goalCount;
    const int berries = _berries;
    const int sugar = _sugar;
    const auto* texts = _localization;
    if (title) {
        title->SetText(texts->GetString(won ? "result_won" : "result_lost"));
    }
    if (details && level.HasConfig()) {
        const auto& config = level.Config();
        std::string text = texts->Format(ResultGoalKey(config.LevelGoal()),
                                         {std::to_string(goalCount), std::to_string(config.LevelTarget())}) +
                           "<BR>" + texts->Format("result_money", {std::to_string(level.Money())});
        if (won) {
            text += "<BR>" + texts->Format("result_berries", {std::to_string(berries)});
            if (sugar > 0) {
                text += "   " + texts->Format("result_sugar", {std::to_string(sugar)});
            }
        }
        // Lost with the target in reach of the clients still to come and the clock running: the bonus goal
        // ended it.
        if (!won && config.LevelBonusGoal() != LevelBonusGoals::None && level.Clients() > 0 &&
            !level.TimeIsOver()) {
            text += "<BR>" + texts->GetString(BonusKey(config.LevelBonusGoal()));
        }
        details->SetText(text);
    }
    if (buttonText) {
        buttonText->SetText(texts->GetString(won ? "result_next" : "result_retry"));
    }
}

void ResultWinWindow::Construct(Engine::Container& container) {
    WinWindow::Construct(container);
    _storage = &container.Get<ResourceStorage>();
    _events = &container.Get<LevelEvents>();
    _assist = &container.Get<AssistEffectHandler>();
    _progress = &container.Get<ProgressManager>();
}

void ResultWinWindow::Start() {
    _goalSubscription =
        _events->CountChangeHandler.Subscribe([this](int current, int) { _goalCount = current; });
}

void ResultWinWindow::Show() {
    WinWindow::Show();
    if (!_level || !_level->HasConfig()) {
        return;
    }
    const auto& config = _level->Config();
    const int berries = WinBerries(_level->Money(), config.Reward().GetValue(Resource::Glimbleberry),
                                   _assist->GetBonusGlimbleberryReward(), _progress->MastersHelpEnabled());
    const int sugar = config.Reward().GetValue(Resource::Sugar);
    _storage->AddResource(Resource::Glimbleberry, berries);
    if (sugar > 0) {
        _storage->AddResource(Resource::Sugar, sugar);
    }
    // The payout is committed with the window that shows it.
    _progress->Store().Save();
    _paidBerries = berries;
    if (panel) {
        panel->ShowResult(*_level, true, _goalCount, berries, sugar);
    }
}

void ResultLoseWindow::Show() {
    LoseWindow::Show();
    if (panel && _level) {
        panel->ShowResult(*_level, false, static_cast<int>(_count));
    }
}

}  // namespace Zuzuvidi::Views
