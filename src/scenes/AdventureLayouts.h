#pragma once
// What the adventure's views need of their layouts (the map's adventure button with the story and path-map
// windows, the adventure level's final-prize and out-of-lives popups, its lose window) and the text keys the
// code looks up itself; content validation checks the shipped files against them, and that the adventure
// restaurant has a level for every point of the path.

#include <string>
#include <utility>
#include <vector>

#include "engine/ContentErrors.h"
#include "services/ui/UiLayout.h"

namespace Zuzuvidi {

class RestarauntConfig;

// Layout name ("adventure" for layouts/adventure.json) and the widgets the views reach in it.
const std::vector<std::pair<const char*, std::vector<UiWidgetNeed>>>& AdventureLayoutNeeds();
const std::vector<std::string>& AdventureTextKeys();
// The adventure's restaurant needs a regular level for every point of its path map.
void CheckAdventureRestaurant(const RestarauntConfig& config, const std::string& address,
                              Engine::ContentErrors& errors);

// Widget paths the builders and the tools share.
constexpr int AdventureGuideSteps = 3;
std::string AdventurePointWidget(int index);  // from 0
std::string AdventureLifeWidget(int index);   // from 0

}  // namespace Zuzuvidi
