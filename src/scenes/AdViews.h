#pragma once
// The advert screens: the local ad network's overlay (layouts/ad.json), built into the project scene so it
// stays over every scene, and the level's input blocker under an exit advert (layouts/ads_blocker.json).

#include <vector>

#include "services/ui/UiLayout.h"

namespace Engine {
class Scene;
}

namespace Zuzuvidi {

class AdsUIBlocker;
class GameContent;

// Canvas sorting orders: the blocker over the level's windows, the advert over everything.
inline constexpr int AdsUIBlockerSortingOrder = 800;
inline constexpr int AdOverlaySortingOrder = 1000;

void BuildAdViews(Engine::Scene& projectScene, const GameContent& content);
// The level scene's input blocker (layouts/ads_blocker.json), bound in the scene's container, hidden.
AdsUIBlocker& BuildAdsUIBlocker(Engine::Scene& levelScene, const GameContent& content);

// What the builders reach in the layouts (content validation checks them).
const std::vector<UiWidgetNeed>& AdLayoutNeeds();
const std::vector<UiWidgetNeed>& RewardedErrorLayoutNeeds();
const std::vector<UiWidgetNeed>& AdsBlockerLayoutNeeds();

}  // namespace Zuzuvidi
