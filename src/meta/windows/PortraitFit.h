#pragma once
// Windows on a portrait screen. A canvas drawn for the landscape reference keeps its whole width there, so
// a window laid out for landscape would be drawn at about half the size the same phone shows it turned
// sideways. PortraitFitScale is the scale that brings it back: the largest that keeps every part of the
// window on screen with a margin, never above the landscape size, and 1 on a landscape screen.

namespace Engine {
class Canvas;
class GameObject;
}  // namespace Engine

namespace Zuzuvidi::UI {

// Share of the screen's width and height a window fitted to a portrait screen may take.
inline constexpr float PortraitFitShare = 0.96f;

// The scale for a window whose top widget (a stretched backdrop) is `window`, drawn on `canvas`. Parts as
// large as the whole screen (backdrops, shades) do not count.
float PortraitFitScale(Engine::GameObject& window, const Engine::Canvas& canvas);

}  // namespace Zuzuvidi::UI
