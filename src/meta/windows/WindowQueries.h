#pragma once
// Finding windows and their buttons the way a script or a bot names them: a window by its name, a button by
// its widget name or its path inside the window ("Panel/Play").

#include <string>

namespace Engine {
class Button;
class Scene;
}  // namespace Engine

namespace Zuzuvidi::UI {

class BaseWindow;

// The topmost open window's name in a scene, or "none".
std::string TopWindowName(Engine::Scene& scene);
// The open window of that name in a scene, or null.
BaseWindow* OpenWindowNamed(const Engine::Scene& scene, const std::string& name);
// The button of that name or path inside a window, or null.
Engine::Button* WindowButton(const BaseWindow& window, const std::string& nameOrPath);

}  // namespace Zuzuvidi::UI
