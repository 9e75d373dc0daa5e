#pragma once
// The player's way from the map into a level: on the map the harness taps the truck's play button, as a
// player does, then the briefing's play, and waits for the level to open. At no lives the map opens the
// refill popup instead, and the harness reports that. After a restart the map opens the briefing (or the
// popup) by itself; a level scene already opening counts as opened. The timed offers the map opens on its
// own are closed first.

#include <string>

namespace Zuzuvidi {

class GameSession;

namespace Bot {

enum class MapVisit { LevelOpened, NoLives, Error };

MapVisit OpenNextLevel(GameSession& session, int restNum, std::string& error);
// Closes the timed offers the map opened on its own (the Sugar gift, the masters' help, the burger window)
// with the back key, as a player who wants to play does; the burger window's back key collects its batch.
void CloseTimedOffers(GameSession& session);

}  // namespace Bot
}  // namespace Zuzuvidi
