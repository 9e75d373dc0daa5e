#pragma once
// What the windows' builders reach in each window layout, checked when the content loads, and the text keys
// the windows look up themselves.

#include <string>
#include <utility>
#include <vector>

#include "services/ui/UiLayout.h"

namespace Zuzuvidi::Views {

// Layout name and its needs, for every window layout the game builds.
const std::vector<std::pair<const char*, std::vector<UiWidgetNeed>>>& WindowLayoutNeeds();
std::vector<std::string> WindowTextKeys();

}  // namespace Zuzuvidi::Views
