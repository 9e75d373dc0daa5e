/*
 * Assembles the daily quests, rewards and achievements windows with their map buttons on one
 * canvas named DailyUI, then connects them to controllers on a separate object. Each window's
 * builder fills a component with pointers to widgets looked up by path, taking as many days, rows
 * or reward slots as the layout numbers without a gap. BuildDailyWindows binds the content data
 * before any window is built, switches the windows off once they are wired, and adds the
 * controllers last, since these need the finished windows and buttons.
 */
#include "scenes/DailyWindowsBuilder.h"

#include <stdexcept>
#include <string>

#include "engine/Container.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "meta/achievements/AchievementUIWindow.h"
#include "meta/quests/DailyQuestWindow.h"
#include "meta/quests/QuestObserver.h"
#include "meta/rewards/DailyRewardsWindow.h"
#include "meta/windows/WindowLayout.h"
#include "scenes/GameContent.h"

namespace Zuzuvidi {
namespace {

// Turns the null that Layout gives for an unknown name into an exception, so the builders below
// can work with a reference. The reference points into the content, not to a copy.
const UiLayout& LayoutOf(const GameContent& content, const std::string& name) {
    const UiLayout* layout = content.Layout(name);
    if (layout == nullptr) {
        throw std::logic_error("Daily windows: no layout layouts/" + name + ".json in the content");
    }
    return *layout;
}

// The quests window's parts and its seven days.
DailyQuestWindow& BuildQuestWindow(Engine::Scene& scene, Engine::GameObject& canvas,
                                   const GameContent& content) {
    UiWidgets w;
    auto& window = UI::BuildWindow<DailyQuestWindow>(scene, canvas, LayoutOf(content, "quests"),
                                                     content.Texts(), "QuestsWindow", w);
    const std::string today = "QuestsWindow/Panel/Today/";
    window.currentTaskText = &w.Text(today + "Task");
    window.timer = &w.Text(today + "Timer");
    window.collectButton = &w.Button(today + "Collect");
    window.comeBackText = &w.Object("QuestsWindow/Panel/ComeBack");
    window.currentRewardImage = &w.Image(today + "RewardImage");
    window.currentRewardText = &w.Text(today + "RewardAmount");
    // Days are counted from 1 until a name is missing, so the layout decides how many there are.
    // With Day1, Day2 and Day4 present, the loop stops at Day3 and the window gets two slots.
    for (int day = 1; w.Has("QuestsWindow/Panel/Days/Day" + std::to_string(day)); ++day) {
        const std::string path = "QuestsWindow/Panel/Days/Day" + std::to_string(day);
        DailyQuestUI slot;
        slot.root = &w.Object(path);
        slot.dayText = &w.Text(path + "/DayText");
        slot.rewardText = &w.Text(path + "/Amount");
        slot.rewardImage = &w.Image(path + "/Reward");
        slot.doneBack = &w.Object(path + "/Done");
        slot.rewardBack = &w.Object(path + "/Ready");
        slot.lockedBack = &w.Object(path + "/Locked");
        slot.check = &w.Object(path + "/Check");
        // The slot is copied into the list. It only carries pointers to the widgets, so the copy
        // refers to the same objects.
        window.quests.push_back(slot);
    }
    return window;
}

DailyRewards::DailyRewardsContentWindow& BuildRewardsWindow(Engine::Scene& scene, Engine::GameObject& canvas,
                                                            const GameContent& content) {
    UiWidgets w;
    auto& window = UI::BuildWindow<DailyRewards::DailyRewardsContentWindow>(
        scene, canvas, LayoutOf(content, "rewards"), content.Texts(), "RewardsWindow", w);
    const std::string strip = "RewardsWindow/Panel/Strip";
    window.collectButton = &w.Button("RewardsWindow/Panel/Collect");
    window.comeBackText = &w.Object("RewardsWindow/Panel/ComeBack");
    window.contentRectTransform = w.Object(strip).GetComponent<Engine::RectTransform>();
    // The strip's width as the layout gives it is kept as the width of the visible part. Without a
    // RectTransform it is 0.
    window.viewportWidth = window.contentRectTransform ? window.contentRectTransform->SizeDelta().x : 0.0f;
    float previousRight = 0.0f;
    for (int day = 1; w.Has(strip + "/Day" + std::to_string(day)); ++day) {
        const std::string path = strip + "/Day" + std::to_string(day);
        DailyRewards::Day card;
        card.root = &w.Object(path);
        card.dayText = &w.Text(path + "/DayText");
        card.rewardText = &w.Text(path + "/RewardText");
        card.reward = &w.Image(path + "/Reward");
        card.giftImage = &w.Object(path + "/Gift");
        card.yellow = &w.Object(path + "/Yellow");
        card.green = &w.Object(path + "/Green");
        card.check = &w.Object(path + "/Check");
        card.darken = &w.Object(path + "/Darken");
        // The gap between cards, as the layout places them.
        if (const auto* rect = card.root->GetComponent<Engine::RectTransform>()) {
            // Treats the anchored position as the card's centre, so the left edge is half a width
            // before it. Cards 100 wide at x 50 and 170 have left edges 0 and 120; the first one's
            // right edge is 100, and the spacing becomes 20.
            const float left = rect->AnchoredPosition().x - rect->SizeDelta().x / 2.0f;
            // The first card has no neighbour to measure from. Each later card overwrites the
            // value, so the gap before the last card is the one kept; with a single card the
            // window's own default stays.
            if (day > 1) {
                window.spacing = left - previousRight;
            }
            previousRight = left + rect->SizeDelta().x;
        }
        window.days.push_back(card);
    }
    return window;
}

Achievements::AchievementUIWindow& BuildAchievementsWindow(Engine::Scene& scene, Engine::GameObject& canvas,
                                                           const GameContent& content) {
    UiWidgets w;
    auto& window = UI::BuildWindow<Achievements::AchievementUIWindow>(
        scene, canvas, LayoutOf(content, "achievements"), content.Texts(), "AchievementsWindow", w);
    window.previousPage = &w.Button("AchievementsWindow/Panel/Prev");
    window.nextPage = &w.Button("AchievementsWindow/Panel/Next");
    window.pageText = &w.Text("AchievementsWindow/Panel/Page");
    // Rows follow the same rule as the days: Row1, Row2 and so on, up to the first missing number.
    for (int row = 1; w.Has("AchievementsWindow/Panel/Rows/Row" + std::to_string(row)); ++row) {
        const std::string path = "AchievementsWindow/Panel/Rows/Row" + std::to_string(row);
        Achievements::AchievementUI ui;
        ui.root = &w.Object(path);
        ui.claimable = &w.Object(path + "/Claimable");
        ui.image = &w.Image(path + "/Icon");
        ui.title = &w.Text(path + "/Title");
        ui.description = &w.Text(path + "/Description");
        // Each row counts its own reward slots, so rows may differ in how many they hold. A slot's
        // image is on the slot object itself, and the amount is a child of it.
        for (int reward = 1; w.Has(path + "/Reward" + std::to_string(reward)); ++reward) {
            const std::string slot = path + "/Reward" + std::to_string(reward);
            ui.rewardsUI.push_back({&w.Image(slot), &w.Text(slot + "/Amount")});
        }
        ui.progressText = &w.Text(path + "/Progress");
        ui.claimButton = &w.Button(path + "/Claim");
        ui.done = &w.Object(path + "/Done");
        window.achievementsUI.push_back(ui);
    }
    return window;
}

}  // namespace

// These paths start at the canvas object, DailyUI, unlike the lookups in BuildDailyWindows, which
// start at DailyButtons. Renaming the canvas or a button means changing this function too.
std::string DailyWindowButton(const std::string& window) {
    if (window == "quests") {
        return "DailyUI/DailyButtons/QuestsButton";
    }
    if (window == "rewards") {
        return "DailyUI/DailyButtons/RewardsButton";
    }
    return window == "achievements" ? "DailyUI/DailyButtons/AchievementsButton" : std::string();
}

void BuildDailyWindows(Engine::Scene& scene, const GameContent& content) {
    auto& container = scene.GetContainer();
    container.Bind<const DailyRewards::RewardsData>(content.Daily().rewards);
    // The list holds a pointer to the content's own achievements, so the content must outlive
    // whatever reads them through the container.
    container.BindNew<Achievements::AchievementList>().achievements = &content.Daily().achievements;

    auto& canvas = scene.CreateObject("DailyUI");
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(20);
    // The three buttons belong to a layout of their own, so they stay on screen when the windows
    // are switched off below.
    const UiWidgets buttons =
        BuildUiLayout(scene, canvas, LayoutOf(content, "dailybuttons"), content.Texts());
    auto& questWindow = BuildQuestWindow(scene, canvas, content);
    auto& rewardsWindow = BuildRewardsWindow(scene, canvas, content);
    auto& achievementsWindow = BuildAchievementsWindow(scene, canvas, content);
    // Only the window objects are switched off, not the canvas, which also carries the buttons.
    for (UI::BaseWindow* window :
         std::initializer_list<UI::BaseWindow*>{&questWindow, &rewardsWindow, &achievementsWindow}) {
        window->GetGameObject().SetActive(false);
    }

    // The controllers stay on an object that is always active, so the quests' clock runs with the windows
    // closed.
    auto& controllers = scene.CreateObject("DailyMeta");
    auto& quests = controllers.AddComponent<DailyQuestsController>();
    // Purchases in the map's upgrade shop count for an upgrade quest.
    controllers.AddComponent<UpgradeQuestObserver>();
    // The quests reference was taken before the observer was added to the same object and is used
    // again here, so it relies on components keeping their address when others are added.
    quests.questWindow = &questWindow;
    quests.openButtonSwitcher.button = &buttons.Button("DailyButtons/QuestsButton");
    quests.openButtonSwitcher.disabledImage = &buttons.Object("DailyButtons/QuestsButton/Disabled");
    quests.openButtonSwitcher.timer = &buttons.Text("DailyButtons/QuestsButton/Timer");
    auto& rewards = controllers.AddComponent<DailyRewards::DailyRewardsManager>();
    rewards.content = &rewardsWindow;
    rewards.showButton = &buttons.Button("DailyButtons/RewardsButton");
    auto& achievementsButton = buttons.Button("DailyButtons/AchievementsButton");
    // The achievements window has no controller to open it, so this small component does nothing
    // but connect its button to Show.
    struct AchievementsOpener : Engine::Component {
        Engine::Button* button = nullptr;
        Achievements::AchievementUIWindow* window = nullptr;
        Engine::Subscription click;
        void Start() override {
            // Both pointers are used from here on and are set only after AddComponent returns, so
            // Start must not run inside AddComponent.
            click = button->AddListener([this] { window->Show(); });
        }
        // The listener captures this component, so the subscription has to end before the
        // component goes away.
        void OnDestroy() override { click.Reset(); }
    };
    auto& opener = controllers.AddComponent<AchievementsOpener>();
    opener.button = &achievementsButton;
    opener.window = &achievementsWindow;
}

}  // namespace Zuzuvidi
