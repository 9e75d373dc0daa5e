#pragma once
// The simulator's --boosters argument: the pre-game boosters a fresh player switches on in the briefing
// before every level ("InstantCooking,BurnProtection"), so balancing can see what they are worth.

#include <optional>
#include <string_view>
#include <vector>

#include "common/Enums.h"

namespace Zuzuvidi {
class GameSession;
}

namespace Zuzuvidi::App {

// Nothing for a name that is not a pre-game booster (InstantCooking, BurnProtection, BonusMoney,
// AutoDelivery) or one named twice; an empty text is no booster.
std::optional<std::vector<Boosters>> ParseSimBoosters(std::string_view text);

// Gives the session's player one of each booster and switches it on as the briefing's toggles do; call
// before the level starts, which charges them.
void ArmBoosters(GameSession& session, const std::vector<Boosters>& boosters);

// Switches the boosters on as the briefing's toggles do, from the player's own stock.
void SwitchOnBoosters(GameSession& session, const std::vector<Boosters>& boosters);

}  // namespace Zuzuvidi::App
