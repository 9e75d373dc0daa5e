#pragma once
// Assembles one restaurant's level scene from content: the level and its clock, the client positions and the
// walkers, the kitchen's stations, slots, sources, generators and trash can, the outcome judge with its
// counters, and the UI (HUD, start screen, the level's windows). This is the scene's wiring: every service
// the scene's components ask for is bound in the scene container before they are constructed.

#include <memory>

#include "engine/Scene.h"
#include "engine/animator/AnimatorController.h"
#include "engine/skeleton/SkeletonData.h"
#include "scenes/GameContent.h"

namespace Zuzuvidi {

struct LevelSceneOptions {
    bool debugKeys = false;
    bool startScreen = true;
    bool sounds = false;  // only with a sound device: headless runs have nobody to hear them
    // The walkers' skeleton (a skin per look) and animator; without them walkers are drawn as plain sprites.
    std::shared_ptr<const Engine::SkeletonData> walkerSkeleton;
    std::shared_ptr<const Engine::AnimatorController> walkerAnimator;
    // The restaurant's level tutorials run for a player who has not completed them.
    bool tutorials = false;
};

// The UI comes from the content's layouts (hud, start and the windows') and its text table.
void BuildLevelScene(Engine::Scene& scene, const GameContent& content, const RestaurantContent& restaurant,
                     const LevelSceneOptions& options);

}  // namespace Zuzuvidi
