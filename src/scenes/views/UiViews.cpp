/*
 * Copies the level's counters into the HUD's labels once a frame, and fills the start screen's
 * texts when it opens or the language changes. The HUD polls: it remembers most of what it last
 * showed, so an unchanged counter costs a comparison, not a new text layout. The start screen is
 * driven by calls instead: Construct must have set the localization before Show passes a level,
 * and a tap that the game part accepts hides the screen again. Both pick the goal's icon through
 * the same helper, so they agree on its sprite.
 */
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
#include "level/clients/ClientsCountView.h"
#include "level/outcome/CakeButton.h"
#include "level/outcome/ComboHandler.h"
#include "level/outcome/GoalCounter.h"
#include "level/outcome/GoalViews.h"
#include "level/outcome/MoneyCounter.h"
#include "meta/windows/StartScreen.h"
#include "progress/ProgressManager.h"
#include "scenes/views/LevelUiNeeds.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::Views {

using Engine::Color;

namespace {

// Whether two short texts are the same, compared in place: the HUD's counters are a few characters and are
// compared every frame.
bool SameText(const std::string& a, const std::string& b) {
    // Texts of different length are settled here without reading a character, as when "9/10"
    // becomes "10/10".
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// Sets a label's text when it differs from what it shows (setting a text lays it out again).
void Show(Engine::Text* label, const std::string& text) {
    // A layout may lack the label, so null is accepted and ignored.
    if (label && !SameText(label->GetText(), text)) {
        label->SetText(text);
    }
}

// The sprite's name is built from the goal's enum name, so renaming an enumerator also changes
// which sprite is asked for.
std::string GoalSprite(LevelGoals goal) {
    return "ui/hud/goal_" + std::string(EnumName(goal));
}

}  // namespace

// Until the level has a config nothing is touched, and the widgets keep the look of their layout.
// Each widget is checked for null on its own, so a HUD without some panels still updates the rest.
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
    // The remembered value starts at -1, so an initial 0 is written too.
    if (moneyText && money && money->Money() != _shownMoney) {
        _shownMoney = money->Money();
        moneyText->SetText(std::to_string(_shownMoney));
    }
    // A combo is shown from two on. While the panel is hidden its label is left alone, so the
    // remembered count still matches the text when the panel returns.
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
        Show(cakeText, cake->CountText());  // without cakes the button shows its layout's disabled look
    }
    // The remembered bonus starts empty and so differs even from None; the first pass therefore
    // hides the panel on a level without a bonus goal.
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
    // Remembered even when there is no icon, so an icon has to be bound before the first frame
    // with a config to get its sprite.
    _shownGoal = config.LevelGoal();
    if (!goalText || !goal) {
        return;
    }
    if (goal->CountText().empty()) {
        // Nothing counted yet: none of the target.
        if (_shownTarget != config.LevelTarget()) {
            // The "0/N" text is rebuilt only when the target changes, which spares building a
            // string each frame while nothing is counted.
            _shownTarget = config.LevelTarget();
            _nothingCounted = "0/" + std::to_string(_shownTarget);
        }
        Show(goalText, _nothingCounted);
    } else {
        Show(goalText, goal->CountText());
    }
    if (goalFill) {
        // A maximum of zero gives an empty bar instead of a division by zero.
        goalFill->SetFillAmount(goal->SliderMax() > 0 ? goal->SliderValue() / goal->SliderMax() : 0.0f);
    }
}

void HudView::ShowClock(const LevelConfig& config) {
    if (!timeText || !timeIcon) {
        return;
    }
    // A level time of zero means there is no time limit; the same panel then shows the clients
    // left.
    const bool hasClock = config.LevelTime() > 0.0f;
    if (_shownClockIcon != hasClock) {
        _shownClockIcon = hasClock;
        timeIcon->SetSprite(hasClock ? "ui/hud/clock" : "ui/hud/clients_left");
    }
    if (hasClock && clock) {
        const int seconds = clock->Seconds();
        if (seconds != _shownSeconds) {
            _shownSeconds = seconds;
            // Seconds below ten get a leading zero: 125 seconds give 125 / 60 = 2 and 125 % 60 =
            // 5, shown as "2:05".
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
            // If the game part refuses the tap, the screen stays active and can be tapped again.
            if (screen != nullptr && screen->OnTapToPlayClick()) {
                GetGameObject().SetActive(false);
            }
        });
    }
}

void StartScreenView::Construct(Engine::Container& container) {
    _localization = &container.Get<Nixa::Localization::LocalizationManager>();
    // The language may change before a level was shown; ShowTexts returns early in that case.
    _languageSwitch = _localization->LanguageSwitchHandler.Subscribe([this] { ShowTexts(); });
}

void StartScreenView::Show(Level& level) {
    // Stored before ShowTexts, which reads it. Only the address is kept, so the level must outlive
    // later language changes on this view.
    _level = &level;
    if (screen != nullptr) {
        screen->Show(level);
    }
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
        // Level numbers count from zero, so level 0 is titled as 1.
        title->SetText(_localization->Format("level_title", {std::to_string(_level->LevelNum() + 1)}));
    }
    if (goalLine) {
        std::string goal = _localization->GetCountString(GoalKey(config.LevelGoal()), config.LevelTarget());
        if (config.LevelTime() > 0) {
            // The cast drops fractions: a limit of 90.5 seconds is worded as 90. The finished goal
            // phrase then becomes the first argument of the timed phrase, and the time the second.
            const auto seconds = static_cast<long long>(config.LevelTime());
            goal = _localization->Format(TimedGoalKey,
                                         {goal, _localization->GetCountString(TimeLimitKey, seconds)});
        }
        goalLine->SetText(goal);
    }
    if (bonusLine) {
        const std::string key = BonusKey(config.LevelBonusGoal());
        // An empty key means there is no bonus text to look up; setting an empty string clears the
        // line left by an earlier level.
        bonusLine->SetText(key.empty() ? std::string() : _localization->GetString(key));
    }
}

}  // namespace Zuzuvidi::Views
