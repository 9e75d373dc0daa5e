#pragma once
// For screenshots of the upgrade shop: opens the map's shop on a restaurant and, when an item is named, its
// buy window; with `buyFirst` the item is bought first (its price granted), so an item with a delivery time
// shows the fast-delivery face.

#include <string>

namespace Zuzuvidi {
class GameSession;
}

namespace Zuzuvidi::App {

// What went wrong, or empty.
std::string OpenUpgradeShop(GameSession& game, int restNum, const std::string& item, bool buyFirst);

}  // namespace Zuzuvidi::App
