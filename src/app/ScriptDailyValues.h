#pragma once
// What a script reads of the daily meta game on the map: today's quest, the reward calendar, each
// achievement's row state and the two currencies.

#include <optional>
#include <string>
#include <vector>

namespace Zuzuvidi {
class GameSession;
}

namespace Zuzuvidi::App {

// The names, as the script's list of known values gives them.
inline constexpr const char* DailyValueNames =
    "quest-day, quest-type, quest-progress, quest-goal, quest-collectable, gift-day, gift-received, "
    "achievement GOAL, berries, sugar";

bool IsDailyValueName(const std::vector<std::string>& name);
// The value now; nothing, with the reason in `error`, when the map (or the named achievement) is not there.
std::optional<std::string> DailyValue(GameSession& session, const std::vector<std::string>& name,
                                      std::string& error);

}  // namespace Zuzuvidi::App
