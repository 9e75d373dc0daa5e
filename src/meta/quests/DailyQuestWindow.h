#pragma once
// The daily quests on the map: the controller that holds the chain (DailyQuests) and runs its clock, the
// window that shows today's task, its reward and timer and the seven days, and the map button that opens it
// (greyed with the time left once today's reward is collected). The scene builder hands over the widgets.

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "meta/quests/DailyQuests.h"
#include "meta/windows/BaseWindow.h"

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

// One day of the chain in the window.
struct DailyQuestUI {
    Engine::GameObject* root = nullptr;
    Engine::Text* dayText = nullptr;
    Engine::Text* rewardText = nullptr;
    Engine::Image* rewardImage = nullptr;
    Engine::GameObject* doneBack = nullptr;
    Engine::GameObject* rewardBack = nullptr;
    Engine::GameObject* lockedBack = nullptr;
    Engine::GameObject* check = nullptr;

    void Init(int day, bool isCompleted, const DailyQuestConfig& config,
              const Nixa::Localization::LocalizationManager& texts);
    // Ready to collect.
    void SetAsCompleted();
};

class DailyQuestWindow : public UI::BaseWindow {
public:
    Engine::Text* currentTaskText = nullptr;
    Engine::Text* timer = nullptr;
    Engine::Button* collectButton = nullptr;
    // Takes the collect button's place once today's reward is collected.
    Engine::GameObject* comeBackText = nullptr;
    Engine::Image* currentRewardImage = nullptr;
    Engine::Text* currentRewardText = nullptr;
    std::vector<DailyQuestUI> quests;

    void Construct(Engine::Container& container) override;
    // The task text ("{count}" as progress/goal) and its reward.
    void SetCurrentQuest(const DailyQuestConfig& config, int progress);
    // Every day of the chain as the model reports it.
    void SetQuests(const DailyQuests& quests);
    void UpdateTimerText(Engine::TimeSpan remainingTime);

private:
    const Nixa::Localization::LocalizationManager* _texts = nullptr;
};

// The map button that opens the window: bright while today's reward waits, greyed with the time to the next
// quest once it is collected.
struct QuestsButtonSwitcher {
    Engine::Button* button = nullptr;
    Engine::GameObject* disabledImage = nullptr;
    Engine::Text* timer = nullptr;

    void SwitchButton(bool isCompleted);
    void UpdateTimerText(Engine::TimeSpan remainingTime);
};

class DailyQuestsController : public Engine::Component {
public:
    DailyQuestWindow* questWindow = nullptr;
    QuestsButtonSwitcher openButtonSwitcher;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override { _subscriptions.Clear(); }

    // The collect button.
    void GetReward();
    const DailyQuests& Model() const { return *_quests; }

private:
    void StartController();
    void OpenWindow();
    void Refresh();

    std::optional<DailyQuests> _quests;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi
