#pragma once
// Keeps the world camera's orthographic size fitted to the screen's aspect ratio, so the kitchen fills the
// width of any phone from 4:3 to 21:9. The aspect is taken to two decimals (halves to the even neighbour) and
// the size is the linear fit 9.51 − 1.89 × aspect. When the component starts the size is applied whatever the
// aspect; after that only aspects in [1.34, 2.5] that differ from the last applied one are, so outside that
// range the size last applied stays.
//
// A portrait screen (aspect below 1) is not one of those phones held sideways: there the size is chosen so
// the camera shows exactly the kitchen's width (PortraitShownWidth), so the kitchen is drawn as large as the
// screen's width allows and no station or client is cut off, and it is re-applied whenever a portrait
// aspect changes.
//
// The size rules are pure functions, and the component reads the screen through its camera.

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {
class Camera;
}

namespace Zuzuvidi {

class OrthographicCameraSize : public Engine::Component {
public:
    static constexpr float MinAppliedAspect = 1.34f;
    static constexpr float MaxAppliedAspect = 2.5f;
    // The world width a portrait screen shows: the level layout's x from -9.2 to 9.2.
    static constexpr float PortraitShownWidth = 18.4f;

    // width / height to two decimals, halves rounded to the even neighbour (1800 × 1600 → 1.12); 0 for an
    // empty screen.
    static float AspectOf(float width, float height);
    // The orthographic size for an aspect: 9.51 − 1.89 × aspect.
    static float SizeFor(float aspect);
    // The size on a portrait screen: the one that shows PortraitShownWidth.
    static float PortraitSizeFor(float aspect);
    // The size applied for an aspect: the portrait fit below 1, else the linear fit.
    static float AppliedSizeFor(float aspect);
    // Whether a frame after the start re-applies the size for this aspect.
    static bool AppliesAfterStart(float aspect, float currentAspect);

    void Start() override;
    void Update() override;

    float CurrentAspect() const { return _currentAspect; }

private:
    void Apply(float aspect);

    Engine::Camera* _camera = nullptr;
    float _currentAspect = 0.0f;
    // The screen size last looked at: the aspect is worked out again only when it changes.
    Engine::Vector2 _seenScreen{-1.0f, -1.0f};
};

}  // namespace Zuzuvidi
