/*
 * Turns the words of a script's value name into text read from the live session. IsDailyValueName
 * accepts a name by its shape, and DailyValue then reads it, so it relies on the name having
 * passed that check. The currencies come from the project container, while quests, gifts and
 * achievements come from objects found in the active scene. When a value can't be read, the result
 * is empty and the reason is left in the caller's error string.
 */
#include "app/ScriptDailyValues.h"

#include <algorithm>

#include "common/EnumTraits.h"
#include "engine/Container.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "meta/achievements/AchievementUIWindow.h"
#include "meta/quests/DailyQuestWindow.h"
#include "meta/rewards/DailyRewardsWindow.h"
#include "progress/resources/ResourceStorage.h"
#include "scenes/GameSession.h"

namespace Zuzuvidi::App {
namespace {

// Names made of one word. One added here also needs its own branch in DailyValue, or it would
// reach the achievement part, which reads a second word.
const std::vector<std::string> Plain{"quest-day",     "quest-type",        "quest-progress",
                                     "quest-goal",    "quest-collectable", "gift-day",
                                     "gift-received", "berries",           "sugar"};

std::optional<std::string> QuestValue(const DailyQuests& quests, const std::string& key, std::string& error) {
    if (!quests.IsUnlocked()) {
        // Checked before the quest itself, so locked quests give a value and not an error. The
        // collectable question keeps its true/false form.
        return key == "quest-collectable" ? std::optional<std::string>("false")
                                          : std::optional<std::string>("locked");
    }
    const auto* quest = quests.ActiveQuest();
    if (quest == nullptr) {
        error = "the daily quests have no quest today";
        return std::nullopt;
    }
    // Counted from 1: no days passed gives "1".
    if (key == "quest-day")
        return std::to_string(quests.DaysPassed() + 1);
    if (key == "quest-type")
        return std::string(EnumName(quest->questType));
    if (key == "quest-progress")
        return std::to_string(quests.Progress());
    if (key == "quest-goal")
        return std::to_string(quest->goal);
    // What is left is quest-collectable, the last quest name in Plain.
    return std::string(quests.CanCollect() ? "true" : "false");
}

}  // namespace

bool IsDailyValueName(const std::vector<std::string>& name) {
    if (name.size() == 1 && std::find(Plain.begin(), Plain.end(), name[0]) != Plain.end()) {
        return true;
    }
    // The goal word is not checked here; DailyValue reports an unknown one.
    return name.size() == 2 && name[0] == "achievement";
}

std::optional<std::string> DailyValue(GameSession& session, const std::vector<std::string>& name,
                                      std::string& error) {
    const std::string& key = name[0];
    // Answered before the scene is searched, so the currencies need no map.
    if (key == "berries" || key == "sugar") {
        const auto& wallet = session.World().ProjectContainer().Get<ResourceStorage>();
        return std::to_string(
            wallet.GetResource(key == "berries" ? Resource::Glimbleberry : Resource::Sugar));
    }
    auto& scene = session.World().ActiveScene();
    if (key.rfind("quest-", 0) == 0) {
        const auto* controller = scene.FindObjectOfType<DailyQuestsController>(true);
        if (controller == nullptr) {
            error = "the map is not there (a map line opens it)";
            return std::nullopt;
        }
        return QuestValue(controller->Model(), key, error);
    }
    if (key == "gift-day" || key == "gift-received") {
        const auto* manager = scene.FindObjectOfType<DailyRewards::DailyRewardsManager>(true);
        if (manager == nullptr) {
            error = "the map is not there (a map line opens it)";
            return std::nullopt;
        }
        const auto& calendar = manager->Model();
        // The index starts at 0, so index 2 reads as day "3".
        return key == "gift-day" ? std::to_string(calendar.CurrentRewardIndex() + 1)
                                 : std::string(calendar.CurrentRewardReceived() ? "true" : "false");
    }
    const auto* window = scene.FindObjectOfType<Achievements::AchievementUIWindow>(true);
    if (window == nullptr) {
        error = "the map is not there (a map line opens it)";
        return std::nullopt;
    }
    const auto goal = ParseEnum<Achievements::AchievementGoalType>(name[1]);
    if (!goal) {
        error = "no achievement goal named \"" + name[1] + "\"";
        return std::nullopt;
    }
    // The row's state as the window would draw it now.
    Achievements::AchievementBook book = window->Book();
    // The update runs on the local copy, not on the window's own book. The first row with the goal
    // decides.
    for (const auto& row : book.UpdateAchievements()) {
        if (row.achievement->Goal.type == *goal) {
            return std::string(EnumName(row.state));
        }
    }
    error = "no achievement of goal " + name[1] + " in the content";
    return std::nullopt;
}

}  // namespace Zuzuvidi::App
