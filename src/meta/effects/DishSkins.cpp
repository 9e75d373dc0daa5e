/*
 * Turns a dish's components and the player's grades into skin names, finds those skins in the
 * skeleton's data and merges them into one. GradeSkins only collects pointers and leaves the
 * skeleton alone, so a caller can append further skins before ApplySkins puts the list on.
 */
#include "meta/effects/DishSkins.h"

#include "common/EnumTraits.h"
#include "engine/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "level/config/Dish.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi {

std::string GradeSkinName(FoodComponentEnum component, int grade) {
    // Grades count from zero in progress but from one in skin names: grade 0 gives "/Grade1".
    return std::string(EnumName(component)) + "/Grade" + std::to_string(grade + 1);
}

std::vector<const Engine::Skin*> GradeSkins(const Engine::Skeleton& skeleton, const Dish& dish,
                                            int restaurant, ProgressManager& progress) {
    std::vector<const Engine::Skin*> skins;
    for (FoodComponentEnum component : dish.FoodComponents) {
        const std::string name = GradeSkinName(component, progress.GetFoodLevel(restaurant, component));
        const Engine::Skin* skin = skeleton.Data().FindSkin(name);
        if (skin == nullptr) {
            Engine::Log::Error("Skin \"" + name + "\" not found!");
            continue;
        }
        skins.push_back(skin);
    }
    return skins;
}

void ApplySkins(Engine::Skeleton& skeleton, const std::vector<const Engine::Skin*>& skins) {
    Engine::Skin combined("my new skin");
    for (const Engine::Skin* skin : skins) {
        // A null entry is skipped, so callers may pass on a lookup's result unchecked.
        if (skin != nullptr) {
            combined.AddSkin(*skin);
        }
    }
    skeleton.SetSkin(combined);
    skeleton.SetSlotsToSetupPose();
    // A zero step shows the new look now without moving the animation on.
    skeleton.Update(0.0f);
}

}  // namespace Zuzuvidi
