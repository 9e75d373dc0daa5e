#pragma once
// The timed offers of the map scene, each from its layout: the Sugar offer (layouts/sugaroffer.json), the
// masters' help offer (layouts/mastershelp.json), the controller that presents one of them a second after the
// map opens, and the burger offer (layouts/burgers.json: its entry, its window and the upgrade
// confirmation). The map's builder calls it after the map's windows (the confirmation uses their not-enough
// popup).

#include <array>
#include <string_view>

namespace Engine {
class Scene;
}

namespace Zuzuvidi {

class GameContent;

inline constexpr const char* SugarOfferLayout = "sugaroffer";
inline constexpr const char* MastersHelpLayout = "mastershelp";
inline constexpr const char* BurgerOfferLayout = "burgers";
// The windows the map may open on its own at its start.
inline constexpr std::array<std::string_view, 3> TimedOfferWindows = {"SugarOfferScreen", "MastersHelpOffer",
                                                                      "RavavudOzivizWindow"};
// The Sugar the advert of the Sugar offer gives.
inline constexpr int SugarOfferGift = 5;

void BuildOfferWindows(Engine::Scene& scene, const GameContent& content);

}  // namespace Zuzuvidi
