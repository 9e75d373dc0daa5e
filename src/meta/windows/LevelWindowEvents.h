#pragma once
// The run's notices from the level windows: play pressed in a briefing (the map's panel slides away), berries
// paid by a win window (the daily quests count them), and a level completed (the achievements count it).
// Bound in the project container.

#include "common/Enums.h"
#include "engine/Event.h"

namespace Zuzuvidi::UI {

struct LevelWindowEvents {
    Engine::Event<> ClickPlayHandler;
    Engine::Event<int> OnBerriesIncomeHandler;
    // Restaurant number, level number from 0, the assistant selected.
    Engine::Event<int, int, GlimbleAssist> OnLevelCompleteHandler;
};

}  // namespace Zuzuvidi::UI
