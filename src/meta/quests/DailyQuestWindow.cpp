/*
 * Connects the daily quest model to its widgets on the map. The controller owns the model, starts
 * it with the scene and ticks it on each fixed step; Refresh then copies the model's state into
 * the map button and the window. The window and its day slots hold no quest state of their own, so
 * a change in the model shows only after Refresh or, for the countdown, after the next fixed step.
 * Widgets may be left unset in most places, and their part is then skipped.
 */
#include "meta/quests/DailyQuestWindow.h"

#include "engine/Container.h"
#include "engine/World.h"
#include "engine/time/TimeText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/DailyEvents.h"
#include "meta/DailyWindowLook.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi {

// The day counts from 0 and is shown from 1. This sets either the done or the locked look and
// hides the ready look, so a slot used for an earlier chain starts over.
void DailyQuestUI::Init(int day, bool isCompleted, const DailyQuestConfig& config,
                        const Nixa::Localization::LocalizationManager& texts) {
    if (dayText) {
        dayText->SetText(texts.GetString("dRew_day") + " " + std::to_string(day + 1));
    }
    if (rewardImage) {
        rewardImage->SetSprite(config.sprite);
    }
    if (rewardText) {
        rewardText->SetText(std::to_string(config.rewardAmount));
    }
    DailyLook::Show(doneBack, isCompleted);
    DailyLook::Show(check, isCompleted);
    DailyLook::Show(lockedBack, !isCompleted);
    DailyLook::Show(rewardBack, false);
}

// Replaces the look that Init set, so it has to run after Init; in the other order Init would hide
// the ready background again.
void DailyQuestUI::SetAsCompleted() {
    DailyLook::Show(doneBack, false);
    DailyLook::Show(check, false);
    DailyLook::Show(lockedBack, false);
    DailyLook::Show(rewardBack, true);
}

void DailyQuestWindow::Construct(Engine::Container& container) {
    UI::BaseWindow::Construct(container);
    _texts = &container.Get<Nixa::Localization::LocalizationManager>();
}

void DailyQuestWindow::SetCurrentQuest(const DailyQuestConfig& config, int progress) {
    if (currentTaskText) {
        // Progress can run past the goal, so it is capped: 8 of 5 reads "5/5".
        currentTaskText->SetText(DailyLook::WithCount(
            _texts->GetString(config.localeKey),
            std::to_string(std::min(progress, config.goal)) + "/" + std::to_string(config.goal)));
    }
    if (currentRewardImage) {
        currentRewardImage->SetSprite(config.sprite);
    }
    if (currentRewardText) {
        currentRewardText->SetText(std::to_string(config.rewardAmount));
    }
}

void DailyQuestWindow::SetQuests(const DailyQuests& model) {
    const auto& chain = model.ActiveQuests();
    for (std::size_t i = 0; i < quests.size(); ++i) {
        DailyQuestUI& slot = quests[i];
        // Slots without a quest in the chain are hidden, and the loop skips them before chain[i]
        // would be read out of range.
        const bool shown = i < chain.size();
        DailyLook::Show(slot.root, shown);
        if (!shown) {
            continue;
        }
        const int day = static_cast<int>(i);
        const QuestDayState state = model.DayState(day);
        // A day ready to collect is not Done, so Init first gives it the locked look and
        // SetAsCompleted then corrects it. With two quests collected and the third reached, slots
        // 0 and 1 are done, 2 is ready and the rest are locked.
        slot.Init(day, state == QuestDayState::Done, *chain[i], *_texts);
        if (state == QuestDayState::ReadyToCollect) {
            slot.SetAsCompleted();
        }
    }
}

void DailyQuestWindow::UpdateTimerText(Engine::TimeSpan remainingTime) {
    if (timer) {
        timer->SetText(_texts->Format("quests_next_in", {Engine::FormatClock(remainingTime)}));
    }
}

void QuestsButtonSwitcher::SwitchButton(bool isCompleted) {
    DailyLook::Show(disabledImage, isCompleted);
    DailyLook::Show(timer ? &timer->GetGameObject() : nullptr, isCompleted);
    if (button) {
        button->SetInteractable(!isCompleted);
    }
}

void QuestsButtonSwitcher::UpdateTimerText(Engine::TimeSpan remainingTime) {
    if (timer) {
        timer->SetText(Engine::FormatClock(remainingTime));
    }
}

void DailyQuestsController::Construct(Engine::Container& container) {
    // The model needs references from the container, so it is created here rather than with the
    // component. The other methods and Model() dereference it unchecked and rely on Construct
    // having run.
    _quests.emplace(container.Get<ProgressManager>(), container.Get<ResourceStorage>(),
                    container.Get<const QuestList>(), GetWorld().GetRandom(), container.Get<DailyEvents>());
}

void DailyQuestsController::Start() {
    // Dropping the old listeners first keeps a repeated Start from handling one click twice.
    _subscriptions.Clear();
    if (openButtonSwitcher.button) {
        _subscriptions += openButtonSwitcher.button->AddListener([this] { OpenWindow(); });
    }
    if (questWindow) {
        if (questWindow->collectButton) {
            _subscriptions += questWindow->collectButton->AddListener([this] { GetReward(); });
        }
    }
    StartController();
}

void DailyQuestsController::StartController() {
    // The model goes first because everything below reads its state. While the quests are locked
    // there is no active quest to show, so the map button is hidden and Refresh is skipped.
    _quests->Start();
    if (questWindow && questWindow->IsOpened()) {
        questWindow->Hide();
    }
    if (openButtonSwitcher.button) {
        openButtonSwitcher.button->GetGameObject().SetActive(_quests->IsUnlocked());
    }
    if (!_quests->IsUnlocked()) {
        return;
    }
    Refresh();
}

void DailyQuestsController::FixedUpdate() {
    if (!_quests->IsInited()) {
        return;
    }
    // Tick has already restarted the model when it returns true, and StartController starts it
    // once more. The second start keeps a chain just drawn, because its activation date is now
    // today.
    if (_quests->Tick()) {
        // A new day: the controller started again, which also closes the window.
        StartController();
        return;
    }
    const Engine::TimeSpan remaining = _quests->RemainingTime();
    openButtonSwitcher.UpdateTimerText(remaining);
    if (questWindow && questWindow->IsOpened()) {
        questWindow->UpdateTimerText(remaining);
    }
}

void DailyQuestsController::OpenWindow() {
    if (!_quests->IsInited() || questWindow == nullptr) {
        return;
    }
    // Progress may have grown since the last refresh, so the window is brought up to date before
    // it shows.
    Refresh();
    questWindow->Show();
}

void DailyQuestsController::GetReward() {
    if (_quests->GetReward()) {
        Refresh();
    }
}

void DailyQuestsController::Refresh() {
    openButtonSwitcher.SwitchButton(_quests->IsRewarded());
    openButtonSwitcher.UpdateTimerText(_quests->RemainingTime());
    // The map button is updated before this exit, so it stays right even without a window.
    if (questWindow == nullptr || _quests->ActiveQuest() == nullptr) {
        return;
    }
    questWindow->SetCurrentQuest(*_quests->ActiveQuest(), _quests->Progress());
    questWindow->SetQuests(*_quests);
    questWindow->UpdateTimerText(_quests->RemainingTime());
    if (questWindow->collectButton != nullptr) {
        questWindow->collectButton->SetInteractable(_quests->CanCollect());
        // Once collected the button stays off and out of sight: the window says when the next quest comes.
        DailyLook::Show(&questWindow->collectButton->GetGameObject(), !_quests->IsRewarded());
    }
    DailyLook::Show(questWindow->comeBackText, _quests->IsRewarded());
    // After today's collection the stored progress counts towards tomorrow: the task shows it done. (A
    // chain drawn anew after a finished week starts at its first day, which shows its own progress.)
    if (_quests->IsRewarded() && _quests->DaysPassed() > 0) {
        // A collection sets the stored progress to 0, so a goal of 5 would read "0/5" right
        // afterwards; passing the goal as progress gives "5/5".
        questWindow->SetCurrentQuest(*_quests->ActiveQuest(), _quests->ActiveQuest()->goal);
    }
}

}  // namespace Zuzuvidi
