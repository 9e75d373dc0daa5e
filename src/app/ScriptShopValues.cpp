/*
 * Accepts the one shop name and answers it by adding up the flying icons across the active scene.
 */
#include "app/ScriptShopValues.h"

#include "engine/Scene.h"
#include "engine/World.h"
#include "meta/flying/FlyingIconsShop.h"
#include "meta/shop/ShopWindow.h"
#include "scenes/GameSession.h"

namespace Zuzuvidi::App {

bool IsShopValueName(const std::vector<std::string>& name) {
    return name.size() == 1 && name[0] == "shop-flying";
}

std::optional<std::string> ShopValue(GameSession& session, std::string& error) {
    Engine::Scene& scene = session.World().ActiveScene();
    // Tells a missing shop from an idle one: without this test both would read "0".
    if (scene.FindObjectOfType<UI::ShopWindow>(true) == nullptr) {
        error = "the map's shop is not there (a map line opens it)";
        return std::nullopt;
    }
    // Several flights can exist at once, so two with 3 and 4 icons give "7".
    int flying = 0;
    for (const FlyingIconsShop* flight : scene.FindObjectsOfType<FlyingIconsShop>(true)) {
        flying += flight->Flying();
    }
    return std::to_string(flying);
}

}  // namespace Zuzuvidi::App
