#pragma once
// A dish's look on a skeleton: one skin per food component of the dish, named after the component and the
// player's grade of it in the level's restaurant ("RawMainDish/Grade2" for grade 1), combined into one skin
// (a later skin's attachment wins), then the slots return to their setup pose. A grade skin the skeleton
// lacks is logged and left out, so the dish still shows its other components.

#include <string>
#include <vector>

#include "common/Enums.h"

namespace Engine {
class Skeleton;
class Skin;
}  // namespace Engine

namespace Zuzuvidi {

class Dish;
class ProgressManager;

// "Skin \"<name>\" not found!" is logged for each missing one.
std::vector<const Engine::Skin*> GradeSkins(const Engine::Skeleton& skeleton, const Dish& dish,
                                            int restaurant, ProgressManager& progress);
std::string GradeSkinName(FoodComponentEnum component, int grade);
// Dresses the skeleton in the skins, in order, as one new skin, and poses it at once.
void ApplySkins(Engine::Skeleton& skeleton, const std::vector<const Engine::Skin*>& skins);

}  // namespace Zuzuvidi
