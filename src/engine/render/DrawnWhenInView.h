#pragma once
// Keeps its object's sprite drawn only while the main camera shows some of it. For large pictures that only
// some screens reach (the parts of a scene beyond what a landscape screen shows): elsewhere they cost no
// drawing. Decided at the start and after every frame, so a screen that is resized or turned is followed.
// The sprite is taken unrotated.

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

class Camera;
class SpriteRenderer;

class DrawnWhenInView : public Component {
public:
    // Whether a rectangle of `size` world units centred on `center` meets what the camera shows on a screen
    // of `screenSize` pixels.
    static bool InView(const Camera& camera, Vector2 screenSize, Vector3 center, Vector2 size);

    void Start() override;
    void LateUpdate() override;

private:
    void Refresh();

    SpriteRenderer* _sprite = nullptr;
};

}  // namespace Engine
