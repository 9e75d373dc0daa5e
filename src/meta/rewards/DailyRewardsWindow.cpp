/*
 * Shows the calendar as a strip of day cards and connects its buttons to the payment. The manager
 * owns the calendar, checks the day in Start and hands the calendar to the window, which only
 * reads it. A click on collect travels from the button through the window's event to the manager,
 * which pays and then has the window redraw from the new state. The window's Init is therefore run
 * many times and sets each widget outright, with nothing carried over but the strip's starting
 * position.
 */
#include "meta/rewards/DailyRewardsWindow.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/DailyEvents.h"
#include "meta/DailyWindowLook.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::DailyRewards {

void Day::Init(const DailyReward& dailyReward, int index,
               const Nixa::Localization::LocalizationManager& texts) {
    day = index;
    if (rewardText) {
        rewardText->SetText(std::to_string(dailyReward.Count));
    }
    if (reward) {
        reward->SetSprite(dailyReward.Sprite);
    }
    if (dayText) {
        // The index counts from zero, the label from one.
        dayText->SetText(texts.GetString("dRew_day") + " " + std::to_string(day + 1));
    }
}

void Day::SetState(DayState state) {
    // Received and Current share the green card and differ by the check mark. Next is yellow and
    // darkened but shows its reward; Future also hides the reward behind the gift picture.
    const bool green = state == DayState::Received || state == DayState::Current;
    const bool future = state == DayState::Future;
    DailyLook::Show(yellow, !green);
    // The local flag hides the member of the same name, so the widget needs "this->".
    DailyLook::Show(this->green, green);
    DailyLook::Show(check, state == DayState::Received);
    DailyLook::Show(rewardText ? &rewardText->GetGameObject() : nullptr, !future);
    DailyLook::Show(reward ? &reward->GetGameObject() : nullptr, !future);
    DailyLook::Show(giftImage, future);
    DailyLook::Show(darken, !green);
}

void DailyRewardsContentWindow::Construct(Engine::Container& container) {
    UI::BaseWindow::Construct(container);
    _texts = &container.Get<Nixa::Localization::LocalizationManager>();
}

void DailyRewardsContentWindow::Awake() {
    UI::BaseWindow::Awake();
    if (collectButton) {
        _collectClick = collectButton->AddListener([this] { OnCollectClick(); });
    }
}

void DailyRewardsContentWindow::OnDestroy() {
    _collectClick.Reset();
    UI::BaseWindow::OnDestroy();
}

void DailyRewardsContentWindow::Init(const DailyRewardsCalendar& calendar) {
    const RewardsData& data = calendar.Data();
    std::vector<float> widths;
    for (std::size_t i = 0; i < days.size(); ++i) {
        Day& card = days[i];
        const int index = static_cast<int>(i);
        DailyLook::Show(card.root, index < data.RewardsCount());
        card.Init(data.GetReward(index), index, *_texts);
        card.SetState(calendar.StateOf(index));
        const auto* rect = card.root ? card.root->GetComponent<Engine::RectTransform>() : nullptr;
        // A card without a root or rect still adds a width of 0, which keeps the widths in step
        // with the day indexes that StripShift uses.
        widths.push_back(rect ? rect->SizeDelta().x : 0.0f);
    }
    const bool received = calendar.CurrentRewardReceived();
    DailyLook::Show(collectButton ? &collectButton->GetGameObject() : nullptr, !received);
    DailyLook::Show(comeBackText, received);
    if (contentRectTransform) {
        // The position is read once, before the first shift. Read again on a later Init it would
        // include the last shift, and the strip would creep further left with each redraw.
        if (!_stripXKept) {
            _stripX = contentRectTransform->AnchoredPosition().x;
            _stripXKept = true;
        }
        float stripWidth = 0.0f;
        for (const float width : widths) {
            stripWidth += width + spacing;
        }
        // Cards that all fit the window stay where they are; a strip wider than the window moves left so
        // that the late days show.
        const float shift = stripWidth - spacing > viewportWidth
                                ? StripShift(widths, spacing, calendar.CurrentRewardIndex())
                                : 0.0f;
        auto position = contentRectTransform->AnchoredPosition();
        position.x = _stripX - shift;
        contentRectTransform->SetAnchoredPosition(position);
    }
}

void DailyRewardsContentWindow::OnCollectClick() {
    // The window only passes the click on; whether a gift is due is decided by the calendar.
    OnCollectClickEvent();
}

void DailyRewardsManager::Construct(Engine::Container& container) {
    // Built here because Start and Model use the calendar without checking that it exists.
    _calendar.emplace(container.Get<ProgressManager>(), container.Get<ResourceStorage>(),
                      container.Get<const RewardsData>(), container.Get<DailyEvents>());
}

void DailyRewardsManager::Start() {
    if (content && content->IsOpened()) {
        content->Hide();
    }
    // Cleared before subscribing again, so a repeated Start does not leave two handlers on one
    // button.
    _subscriptions.Clear();
    const bool unlocked = _calendar->IsUnlocked();
    if (showButton) {
        showButton->GetGameObject().SetActive(unlocked);
        _subscriptions += showButton->AddListener([this] {
            if (content) {
                // Redrawn before it is shown, so the window opens with the calendar's present
                // state.
                content->Init(*_calendar);
                content->Show();
            }
        });
    }
    if (content) {
        _subscriptions += content->OnCollectClickEvent.Subscribe([this] { GiveReward(); });
    }
    // Must come before Init, which draws the index and the mark set by this check. It runs even
    // while the button is hidden, because the calendar refuses to pay until it has been checked.
    _calendar->CheckDailyReward();
    if (content) {
        content->Init(*_calendar);
    }
}

void DailyRewardsManager::GiveReward() {
    // The payment stands first in the condition, so it happens without a window too. When it is
    // refused nothing has changed, and the redraw is skipped.
    if (_calendar->GiveReward() && content) {
        content->Init(*_calendar);
    }
}

}  // namespace Zuzuvidi::DailyRewards
