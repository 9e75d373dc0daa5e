/*
 * Keeps the widget lists of the two layouts as tables built on the first call, and makes the text
 * keys of goals and bonuses from the names of their enum values. The key lists go through the same
 * GoalKey and BonusKey as a single lookup, so the two cannot drift apart, and a value added to
 * either enum brings its key along.
 */
#include "scenes/views/LevelUiNeeds.h"

#include "common/EnumTraits.h"

namespace Zuzuvidi::Views {

using Part = UiWidgetNeed::Part;

const std::vector<UiWidgetNeed>& HudLayoutNeeds() {
    // A widget used in two ways has an entry for each: CakeButton must be both a Button and an
    // Image.
    static const std::vector<UiWidgetNeed> needs{
        {"GoalPanel/Icon", Part::Image},   {"GoalPanel/Bar/Fill", Part::Image},
        {"GoalPanel/Count", Part::Text},   {"BonusGoal", Part::Object},
        {"BonusGoal/Icon", Part::Image},   {"TimePanel", Part::Object},
        {"TimePanel/Icon", Part::Image},   {"TimePanel/Text", Part::Text},
        {"MoneyPanel", Part::Object},      {"MoneyPanel/Text", Part::Text},
        {"ComboPanel", Part::Object},      {"ComboPanel/Text", Part::Text},
        {"ComboPanel/Timer", Part::Image}, {"CakeButton", Part::Button},
        {"CakeButton", Part::Image},       {"CakeButton/Count", Part::Text},
        {"PauseButton", Part::Button},     {"AssistIcon", Part::Image}};
    return needs;
}

const std::vector<UiWidgetNeed>& StartLayoutNeeds() {
    static const std::vector<UiWidgetNeed> needs{{"StartScreen", Part::Button},
                                                 {"StartScreen/Panel/Title", Part::Text},
                                                 {"StartScreen/Panel/GoalIcon", Part::Image},
                                                 {"StartScreen/Panel/Goal", Part::Text},
                                                 {"StartScreen/Panel/Bonus", Part::Text}};
    return needs;
}

std::string GoalKey(LevelGoals goal) {
    return "goal_" + std::string(EnumName(goal));
}

std::string BonusKey(LevelBonusGoals bonus) {
    return bonus == LevelBonusGoals::None ? std::string() : "bonus_" + std::string(EnumName(bonus));
}

std::vector<std::string> LevelTextKeys() {
    std::vector<std::string> keys{"level_title", TimedGoalKey};
    // None is left out because BonusKey gives an empty string for it, which is no key to look for.
    for (auto bonus : AllValues<LevelBonusGoals>()) {
        if (bonus != LevelBonusGoals::None) {
            keys.push_back(BonusKey(bonus));
        }
    }
    return keys;
}

std::vector<std::string> LevelCountedTextKeys() {
    std::vector<std::string> keys{TimeLimitKey};
    // Unlike the bonuses, the goals have no value to skip here.
    for (auto goal : AllValues<LevelGoals>()) {
        keys.push_back(GoalKey(goal));
    }
    return keys;
}

}  // namespace Zuzuvidi::Views
