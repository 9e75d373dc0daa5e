#pragma once
// What a script reads of the timed offers: the Cake boosters the burger offer hands out and its countdown.

#include <optional>
#include <string>
#include <vector>

namespace Zuzuvidi {
class GameSession;
}

namespace Zuzuvidi::App {

inline constexpr const char* OfferValueNames = "cake, burger-timer";

bool IsOfferValueName(const std::vector<std::string>& name);
// cake: the Cake boosters held. burger-timer: hh:mm:ss to the next batch, "ready" when one is due, "off"
// while the offer is not set up; nothing, with the reason in `error`, when the map is not there.
std::optional<std::string> OfferValue(GameSession& session, const std::vector<std::string>& name,
                                      std::string& error);

}  // namespace Zuzuvidi::App
