#pragma once
// One level played by a bot in a game session, headless and as fast as the machine allows: it waits for
// the level's start screen, taps it, lets the bot play until the judge decides (the level events'
// WinLoseHandler) or the time limit passes, and records what the level ended with. With `pressResultButton`
// the win window's continue or the lose window's retry is tapped afterwards, as a player would, and the run
// ends on the map (after a win, and after a loss, whose restart passes through the map back into the level).

#include <functional>
#include <string>

#include "common/Enums.h"

namespace Zuzuvidi {

class GameSession;
class Level;

namespace Bot {

class LevelBot;

enum class RunOutcome { Win, Lose, Timeout, Error };
const char* OutcomeName(RunOutcome outcome);

// Why a lost level was lost: the clock ran out or the last client left short of the target, or the bonus
// goal broke (a burnt dish, a dish thrown away, a client who walked off) before either.
enum class LossCause { None, Clock, Clients, BonusGoal };
const char* LossCauseName(LossCause cause);

struct RunLimits {
    // Game seconds of play before the run is given up.
    double gameSeconds = 1200.0;
    bool pressResultButton = false;
};

struct RunResult {
    int restaurant = 0;
    int level = 0;  // from 1, as the player sees it
    RunOutcome outcome = RunOutcome::Error;
    LossCause lossCause = LossCause::None;  // set for a loss
    LevelGoals goal = LevelGoals::Clients;
    int goalCount = 0;
    int target = 0;
    int money = 0;
    int clientsServed = 0;
    int clients = 0;
    int dishes = 0;
    int dishesTotal = 0;
    int likes = 0;
    // Game seconds from the start tap to the decision.
    double seconds = 0.0;
    long long frames = 0;
    int taps = 0;
    // Set when the bot aimed a tap off the screen or the harness could not tap what it needed.
    std::string error;
};

RunResult PlayLevel(GameSession& session, LevelBot& bot, const RunLimits& limits);

// Waits for the session's level scene and its start screen and taps it, as a player does (pressing play on
// the map's briefing first when it is open); the level plays afterwards. Null, with the reason in `error`,
// when that does not happen.
Level* TapToPlay(GameSession& session, std::string& error);
// The level of the session's active scene, once it has its configuration.
Level* CurrentLevel(GameSession& session);
// Ticks the session until `ready()` holds, at most `seconds` of real time; whether it held.
bool TickUntil(GameSession& session, double seconds, const std::function<bool()>& ready);

}  // namespace Bot
}  // namespace Zuzuvidi
