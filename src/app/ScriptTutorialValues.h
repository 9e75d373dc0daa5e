#pragma once
// What a script reads of the tutorials: the running tutorial and its step, as "FirstHotDog/2" (the
// tutorial's name and the step from 1), or "none" when no step runs (no tutorial in the scene, or it ended).

#include <string>
#include <vector>

namespace Zuzuvidi {
class GameSession;
}

namespace Zuzuvidi::App {

inline constexpr const char* TutorialValueNames = "tutorial";

bool IsTutorialValueName(const std::vector<std::string>& name);
std::string TutorialValue(GameSession& session);

}  // namespace Zuzuvidi::App
