#pragma once
// The player's way from the map into a level: on the map the harness taps the truck's play button, as a
// player does, then the briefing's play, and waits for the level to open. At no lives the map opens the
// refill popup instead, and the harness reports that. After a restart the map opens the briefing (or the
// popup) by itself; a level scene already opening counts as opened.

#include <string>

namespace Zuzuvidi {

class GameSession;

namespace Bot {

enum class MapVisit { LevelOpened, NoLives, Error };

MapVisit OpenNextLevel(GameSession& session, int restNum, std::string& error);

}  // namespace Bot
}  // namespace Zuzuvidi
