#pragma once
// What a level scene hands to the map scene when it is left, bound in the project container so it survives
// scene loads and belongs to its run.

namespace Zuzuvidi {

struct MapHandOff {
    // The restaurant of the level just left; 0 before any level was played.
    int LastRest = 0;
    // The player chose to restart: the map reopens that restaurant's briefing.
    bool OpenBriefing = false;
    // The level was left after a win.
    bool IsWin = false;
};

}  // namespace Zuzuvidi
