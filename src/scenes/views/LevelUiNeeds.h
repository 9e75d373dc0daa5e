#pragma once
// What the level's UI views need from content: the widgets they reach in the layouts hud and start,
// and the text keys they look up. Content validation checks the shipped layouts and text table against these.

#include <string>
#include <vector>

#include "common/Enums.h"
#include "services/ui/UiLayout.h"

namespace Zuzuvidi::Views {

const std::vector<UiWidgetNeed>& HudLayoutNeeds();
const std::vector<UiWidgetNeed>& StartLayoutNeeds();

// The counted key of a goal: "goal_Clients" ("#one": "Serve {n} client", "#other": "Serve {n} clients").
std::string GoalKey(LevelGoals goal);
// A goal against the clock: "goal_timed" puts the goal ({0}) and "goal_time_limit" (counted, {1}) together.
inline constexpr const char* TimedGoalKey = "goal_timed";
inline constexpr const char* TimeLimitKey = "goal_time_limit";
// The rule of a bonus goal; empty for none.
std::string BonusKey(LevelBonusGoals bonus);
// Every plain key the level's views look up.
std::vector<std::string> LevelTextKeys();
// Every counted key they look up (with its plural forms in the tables).
std::vector<std::string> LevelCountedTextKeys();

}  // namespace Zuzuvidi::Views
