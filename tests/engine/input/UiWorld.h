#pragma once
// A headless world with a screen, the input system and helpers that build canvases and UI elements, shared
// by the UI, input, drawing and skeleton tests.

#include <string>

#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

class UiWorld {
public:
    explicit UiWorld(int width = 1920, int height = 1080) : screen(width, height), input(screen) {
        world.World().ProjectContainer().Bind(screen);
        world.World().AddFrameSystem(input);
    }
    ~UiWorld() { world.World().RemoveFrameSystem(input); }

    // A canvas with a 1920 × 1080 reference that matches the screen height.
    Engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto& object = world.Create(name);
        object.AddComponent<Engine::RectTransform>();
        auto& canvas = object.AddComponent<Engine::Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        canvas.SetMatchWidthOrHeight(1.0f);
        return canvas;
    }
    // A rectangle anchored at its parent's lower-left corner, with its centre at a canvas point.
    Engine::RectTransform& MakeRect(const std::string& name, Engine::GameObject& parent,
                                    Engine::Vector2 center, Engine::Vector2 size) {
        auto& object = world.Create(name, &parent);
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center);
        return rect;
    }
    // A rectangle with an image (a raycast target) and a component of type T on it.
    template <typename T>
    T& MakeElement(const std::string& name, Engine::GameObject& parent, Engine::Vector2 center,
                   Engine::Vector2 size = {200, 100}) {
        auto& rect = MakeRect(name, parent, center, size);
        rect.GetGameObject().AddComponent<Engine::Image>().SetSprite("ui/" + name);
        return rect.GetGameObject().AddComponent<T>();
    }
    Engine::Camera& MakeCamera(float size = 5.0f) {
        auto& camera = world.Create("Main Camera").AddComponent<Engine::Camera>();
        camera.SetOrthographicSize(size);
        return camera;
    }
    // Queues a tap at a screen point and runs the frame that delivers it.
    void Tap(Engine::Vector2 screenPoint) {
        input.InjectTap(screenPoint);
        world.Frames(1);
    }

    Engine::Screen screen;
    Engine::Input input;
    TestWorld world;
};
