#pragma once
// The map's authored data (content/map.json): per truck how many levels of the previous restaurant open it
// and how many of its own levels its badge counts towards the next one, the logo each restaurant's briefing
// shows, and the timings of the reward effects and of the panel slide.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ContentErrors.h"
#include "meta/effects/AnimationCurveConfig.h"

namespace Zuzuvidi {

struct MapTruckConfig {
    int restNum = 1;
    int levelsInPrevToUnlockSelf = 0;
    int levelsToUnlockNext = 0;
    std::string logo;  // the art the briefing of the truck's levels shows
};

struct MapEffectTiming {
    float startPause = 0.0f;
    float duration = 0.5f;
    float height = 1.0f;  // hundreds of canvas units
};

struct MapConfig {
    static constexpr const char* Address = "map.json";
    static constexpr int Trucks = 3;

    std::vector<MapTruckConfig> trucks;  // restaurants 1, 2 and 3 in order
    std::string adventureLogo;           // the briefing's logo on the adventure's levels
    MapEffectTiming shower;
    MapEffectTiming star;
    AnimationCurveConfig slideIn;
    AnimationCurveConfig slideOut;

    // The logo of a restaurant's briefing; empty for a restaurant the map does not know.
    std::string Logo(int restNum) const;

    // Nothing, with every fault reported against the file and field, when the text breaks a rule.
    static std::optional<MapConfig> Load(std::string_view text, const std::string& address,
                                         Engine::ContentErrors& errors);
};

}  // namespace Zuzuvidi
