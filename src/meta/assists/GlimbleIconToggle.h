#pragma once
// One character of the icon popup: shows the character's portrait and, switched on, picks it.

#include "common/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Image;
class Toggle;
}  // namespace Engine

namespace Zuzuvidi::UI {

class ZuzuvidIelectionPopup;
class ZuzuvidIpriteConfig;

class GlimbleIconToggle : public Engine::Component {
public:
    GlimbleEnum _glimble = GlimbleEnum::Pottle;
    ZuzuvidIelectionPopup* _zuzuvidIelectionPopup = nullptr;
    Engine::Toggle* _toggle = nullptr;
    Engine::Image* _image = nullptr;
    const ZuzuvidIpriteConfig* _spriteConfig = nullptr;

    void Start() override;
    void OnDestroy() override { _changed.Reset(); }

private:
    Engine::Subscription _changed;
};

}  // namespace Zuzuvidi::UI
