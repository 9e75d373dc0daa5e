#pragma once
// What the level's UI views need from content: the widgets they reach in the layouts hud, start and result,
// and the text keys they look up. Content validation checks the shipped layouts and text table against these.

#include <string>
#include <vector>

#include "common/Enums.h"
#include "services/ui/UiLayout.h"

namespace Zuzuvidi::Views {

const std::vector<UiWidgetNeed>& HudLayoutNeeds();
const std::vector<UiWidgetNeed>& StartLayoutNeeds();
const std::vector<UiWidgetNeed>& ResultLayoutNeeds();

// "Serve {0} clients" or, with a clock, "Serve {0} clients in {1} seconds".
std::string GoalKey(LevelGoals goal, bool timed);
// The rule of a bonus goal; empty for none.
std::string BonusKey(LevelBonusGoals bonus);
// "Clients served: {0} / {1}".
std::string ResultGoalKey(LevelGoals goal);
// Every key the level's views look up.
std::vector<std::string> LevelTextKeys();

}  // namespace Zuzuvidi::Views
