#include "scenes/views/UiViews.h"

#include "common/EnumTraits.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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

namespace Zuzuvidi::Views {

using Engine::Color;
using Engine::Vector2;

Engine::GameObject& MakeUiObject(Engine::Scene& scene, Engine::GameObject& parent, const std::string& name,
                                 Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    auto& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

Engine::Image& AddImage(Engine::GameObject& object, const std::string& sprite, Color color) {
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

Engine::Text& AddText(Engine::GameObject& object, const std::string& text, float fontSize, Color color) {
    auto& label = object.AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    label.SetBold(true);
    return label;
}

namespace {
const char* GoalWord(LevelGoals goal) {
    switch (goal) {
        case LevelGoals::Clients:
            return "Serve";
        case LevelGoals::Money:
            return "Earn";
        case LevelGoals::Dishes:
            return "Deliver";
        case LevelGoals::Likes:
            return "Collect";
    }
    return "";
}
const char* GoalUnit(LevelGoals goal) {
    switch (goal) {
        case LevelGoals::Clients:
            return "clients";
        case LevelGoals::Money:
            return "berries";
        case LevelGoals::Dishes:
            return "dishes";
        case LevelGoals::Likes:
            return "likes";
    }
    return "";
}
const char* GoalResult(LevelGoals goal) {
    switch (goal) {
        case LevelGoals::Clients:
            return "Clients served";
        case LevelGoals::Money:
            return "Berries earned";
        case LevelGoals::Dishes:
            return "Dishes delivered";
        case LevelGoals::Likes:
            return "Likes";
    }
    return "";
}
const char* BonusRule(LevelBonusGoals bonus) {
    switch (bonus) {
        case LevelBonusGoals::NoBurntFood:
            return "Burn nothing!";
        case LevelBonusGoals::NoTrash:
            return "Throw nothing away!";
        case LevelBonusGoals::NoUnservicedClient:
            return "Let no client leave hungry!";
        case LevelBonusGoals::None:
            return "";
    }
    return "";
}
}  // namespace

void HudView::LateUpdate() {
    if (!level || !level->HasConfig()) {
        return;
    }
    const auto& config = level->Config();
    if (goalText && goal) {
        goalText->SetText(goal->CountText().empty() ? "0/" + std::to_string(config.LevelTarget())
                                                    : goal->CountText());
        if (goalFill) {
            goalFill->SetFillAmount(goal->SliderMax() > 0 ? goal->SliderValue() / goal->SliderMax() : 0.0f);
        }
    }
    if (goalIcon) {
        goalIcon->SetSprite("ui/hud/goal_" + std::string(EnumName(config.LevelGoal())));
    }
    const bool hasClock = config.LevelTime() > 0.0f;
    if (timeText && timeIcon) {
        timeIcon->SetSprite(hasClock ? "ui/hud/clock" : "ui/hud/clients_left");
        if (hasClock && clock) {
            const int seconds = clock->Seconds();
            timeText->SetText(std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") +
                              std::to_string(seconds % 60));
        } else if (clientsLeft) {
            timeText->SetText(clientsLeft->Text());
        }
    }
    if (moneyText && money) {
        moneyText->SetText(std::to_string(money->Money()));
    }
    if (comboPanel && combo) {
        const bool showCombo = combo->ComboCount() > 1;
        comboPanel->SetActive(showCombo);
        if (showCombo && comboText) {
            comboText->SetText("x" + std::to_string(combo->ComboCount()));
        }
        if (comboFill) {
            comboFill->SetFillAmount(combo->TimerFill());
        }
    }
    if (cake && cakeText) {
        cakeText->SetText(cake->CountText());
        if (cakeImage) {
            cakeImage->SetColor(cake->Interactable() ? Color::White() : Color{0.55f, 0.55f, 0.55f, 1.0f});
        }
    }
    if (bonusPanel) {
        const bool hasBonus = config.LevelBonusGoal() != LevelBonusGoals::None;
        bonusPanel->SetActive(hasBonus);
        if (hasBonus && bonusIcon) {
            bonusIcon->SetSprite("ui/hud/bonus_" + std::string(EnumName(config.LevelBonusGoal())));
        }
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

void StartScreenView::Show(Level& level) {
    _level = &level;
    GetGameObject().SetActive(true);
    if (!level.HasConfig()) {
        return;
    }
    const auto& config = level.Config();
    if (title) {
        title->SetText("Level " + std::to_string(level.LevelNum() + 1));
    }
    if (goalLine) {
        goalLine->SetText(std::string(GoalWord(config.LevelGoal())) + " " +
                          std::to_string(config.LevelTarget()) + " " + GoalUnit(config.LevelGoal()) +
                          (config.LevelTime() > 0
                               ? " in " + std::to_string(static_cast<int>(config.LevelTime())) + " seconds"
                               : ""));
    }
    if (goalIcon) {
        goalIcon->SetSprite("ui/hud/goal_" + std::string(EnumName(config.LevelGoal())));
    }
    if (bonusLine) {
        bonusLine->SetText(BonusRule(config.LevelBonusGoal()));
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

void ResultPanel::ShowResult(Level& level, bool won, int goalCount, int berries, int sugar) {
    _level = &level;
    _won = won;
    GetGameObject().SetActive(true);
    if (title) {
        title->SetText(won ? "Level complete!" : "Level failed");
    }
    if (details && level.HasConfig()) {
        const auto& config = level.Config();
        std::string text = std::string(GoalResult(config.LevelGoal())) + ": " + std::to_string(goalCount) +
                           " / " + std::to_string(config.LevelTarget()) +
                           "<BR>Money: " + std::to_string(level.Money());
        if (won) {
            text += "<BR>Berries: +" + std::to_string(berries) +
                    (sugar > 0 ? "   Sugar: +" + std::to_string(sugar) : std::string());
        }
        // Lost with the target in reach of the clients still to come and the clock running: the bonus goal
        // ended it.
        if (!won && config.LevelBonusGoal() != LevelBonusGoals::None && level.Clients() > 0 &&
            !level.TimeIsOver()) {
            text += "<BR>" + std::string(BonusRule(config.LevelBonusGoal()));
        }
        details->SetText(text);
    }
    if (buttonText) {
        buttonText->SetText(won ? "Next level" : "Try again");
    }
}

void ResultWinWindow::Construct(Engine::Container& container) {
    WinWindow::Construct(container);
    _storage = container.TryGet<ResourceStorage>();
    _events = &container.Get<LevelEvents>();
    _assist = container.TryGet<AssistEffectHandler>();
    _progress = container.TryGet<ProgressManager>();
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
    int berries = _level->Money() + config.Reward().GetValue(Resource::Glimbleberry) +
                  (_assist ? _assist->GetBonusGlimbleberryReward() : 0);
    if (_progress && _progress->MastersHelpEnabled()) {
        berries *= 2;
    }
    const int sugar = config.Reward().GetValue(Resource::Sugar);
    if (_storage) {
        _storage->AddResource(Resource::Glimbleberry, berries);
        if (sugar > 0) {
            _storage->AddResource(Resource::Sugar, sugar);
        }
    }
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
