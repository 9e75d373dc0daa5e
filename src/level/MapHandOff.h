#pragma once
// What a level scene hands to the map scene when it is left: process-wide values that survive scene loads.
// The map's class inherits them, so they read as Map::LastRest, Map::OpenBriefing and Map::IsWin.

namespace Zuzuvidi {

struct MapHandOff {
    // The restaurant of the level just left; 0 before any level was played.
    static inline int LastRest = 0;
    // The player chose to restart: the map reopens that restaurant's briefing.
    static inline bool OpenBriefing = false;
    // The level was left after a win.
    static inline bool IsWin = false;
};

}  // namespace Zuzuvidi
