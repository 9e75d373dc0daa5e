#pragma once
// The daily meta game's part of the map scene: the three map buttons (daily quests, daily gifts,
// achievements), the three windows built from their layouts (layouts/quests.json, rewards.json,
// achievements.json, dailybuttons.json) and the controllers that hold the models. The map's builder calls it
// once, after the upgrade shop (whose purchases count for an upgrade quest); everything it makes belongs to
// that scene.

#include <string>

namespace Engine {
class Scene;
}

namespace Zuzuvidi {

class GameContent;

// The layouts it builds from.
inline constexpr const char* DailyLayouts[] = {"dailybuttons", "quests", "rewards", "achievements"};

void BuildDailyWindows(Engine::Scene& scene, const GameContent& content);

// The map button that opens a daily window ("quests", "rewards", "achievements"), as a path of objects;
// empty for another name.
std::string DailyWindowButton(const std::string& window);

}  // namespace Zuzuvidi
