#pragma once
// The mark over a replayed moment: "Replay" and how to go back, drawn above everything of the world it is
// built in and catching no taps, so the replayed level's own taps land as they did.

namespace Engine {
class Scene;
}

namespace Zuzuvidi {
class GameContent;
}

namespace Zuzuvidi::Views {

inline constexpr int ReplayMarkerSortingOrder = 950;

void BuildReplayMarker(Engine::Scene& projectScene, const GameContent& content);

}  // namespace Zuzuvidi::Views
