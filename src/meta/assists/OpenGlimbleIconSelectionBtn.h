#pragma once
// The map's button that shows the player's character and opens the icon popup; it shows the new pick when
// the popup closes.

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Zuzuvidi {
class ProgressManager;
}

namespace Zuzuvidi::UI {

class ZuzuvidIelectionPopup;
class ZuzuvidIpriteConfig;

class OpenGlimbleIconSelectionBtn : public Engine::Component {
public:
    Engine::Image* _buttonImage = nullptr;
    Engine::Button* _button = nullptr;
    ZuzuvidIelectionPopup* _window = nullptr;
    const ZuzuvidIpriteConfig* _spriteConfig = nullptr;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void ShowChosen();

    ProgressManager* _progressManager = nullptr;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi::UI
