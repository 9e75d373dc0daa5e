#pragma once
// The daily-reward calendar on the map: the manager that checks the day when the map starts and pays the
// gift (DailyRewardsCalendar), the window with a card per day and the collect button, and the cards. The
// scene builder hands over the widgets.

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "meta/rewards/DailyRewardsCalendar.h"
#include "meta/windows/BaseWindow.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class RectTransform;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi::DailyRewards {

// One day's card.
struct Day {
    Engine::GameObject* root = nullptr;
    Engine::Text* dayText = nullptr;
    Engine::Text* rewardText = nullptr;
    Engine::Image* reward = nullptr;
    Engine::GameObject* giftImage = nullptr;
    Engine::GameObject* yellow = nullptr;
    Engine::GameObject* green = nullptr;
    Engine::GameObject* check = nullptr;
    Engine::GameObject* darken = nullptr;
    int day = 0;

    void Init(const DailyReward& dailyReward, int index,
              const Nixa::Localization::LocalizationManager& texts);
    void SetState(DayState state);
};

class DailyRewardsContentWindow : public UI::BaseWindow {
public:
    std::vector<Day> days;
    Engine::Button* collectButton = nullptr;
    // Shown once today's gift is taken.
    Engine::GameObject* comeBackText = nullptr;
    // The strip that holds the cards, shifted so that late days stay in view, and the gap between cards.
    Engine::RectTransform* contentRectTransform = nullptr;
    float spacing = 0.0f;
    // The width the window shows of the strip.
    float viewportWidth = 0.0f;

    // Raised by the collect button.
    Engine::Event<> OnCollectClickEvent;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

    void Init(const DailyRewardsCalendar& calendar);

private:
    void OnCollectClick();

    const Nixa::Localization::LocalizationManager* _texts = nullptr;
    float _stripX = 0.0f;
    bool _stripXKept = false;
    Engine::Subscription _collectClick;
};

class DailyRewardsManager : public Engine::Component {
public:
    DailyRewardsContentWindow* content = nullptr;
    Engine::Button* showButton = nullptr;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override { _subscriptions.Clear(); }

    void GiveReward();
    const DailyRewardsCalendar& Model() const { return *_calendar; }

private:
    std::optional<DailyRewardsCalendar> _calendar;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi::DailyRewards
