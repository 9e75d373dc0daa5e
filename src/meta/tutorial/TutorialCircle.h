#pragma once
// The highlight frame of a tutorial step: a sprite and a width per shape, placed over its target and kept
// there every frame (a panel sliding in, a resized window), so the frame, the hand on it and the hole it
// opens in the input blocker always sit on what the step points at. A target with a layout rectangle is
// framed at its rectangle's centre; a world object at the main camera's screen point of its position.

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "meta/tutorial/TutorialEnums.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Zuzuvidi::Tutorial {

class TutorialCircle : public Engine::Component {
public:
    Engine::Image* _image = nullptr;
    // Element shape - 1, from Circle to Tall.
    std::array<std::string, 5> _sprites;
    std::array<float, 5> _widths{};

    void Show(TutorPointerShape shape, Engine::GameObject* target);
    void Hide();
    void LateUpdate() override { Follow(); }
    // Moves the frame onto its target now.
    void Follow();

    Engine::GameObject* Target() const { return _target; }
    TutorPointerShape Shape() const { return _shape; }
    // The screen point of a target, as the frame is placed on it.
    static Engine::Vector2 ScreenPointOf(const Engine::GameObject& target);

private:
    Engine::GameObject* _target = nullptr;
    TutorPointerShape _shape = TutorPointerShape::None;
};

}  // namespace Zuzuvidi::Tutorial
