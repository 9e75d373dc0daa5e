#pragma once
// The parts of the level windows' analytics texts: the restaurant and its truck ("1Truck"), the completed
// count as the win texts write it (the regular count followed by "+" past the regular levels), and the
// progression parts.

#include <string>

namespace Zuzuvidi {
class Level;
}

namespace Zuzuvidi::UI {

// Restaurant number and food-truck name joined: "1Truck".
std::string RestTruck(const Level& level);
// The completed-level count c, written as the regular count and "+" once it passes it.
std::string CompletedText(const Level& level);
// "0" + restaurant + truck, and "level0" + the level number from 1: the second and third progression parts.
std::string ProgressionRest(const Level& level);
std::string ProgressionLevel(const Level& level);

}  // namespace Zuzuvidi::UI
