#pragma once
// What a script reads of the map's shop: how many of its purchase icons are in the air.

#include <optional>
#include <string>
#include <vector>

namespace Zuzuvidi {
class GameSession;
}

namespace Zuzuvidi::App {

inline constexpr const char* ShopValueNames = "shop-flying";

bool IsShopValueName(const std::vector<std::string>& name);
// shop-flying: the shop's icons resting before or on their flight to a counter; nothing, with the reason in
// `error`, when the map's shop is not there.
std::optional<std::string> ShopValue(GameSession& session, std::string& error);

}  // namespace Zuzuvidi::App
