#pragma once
// The chosen assistant's icon in the level UI; hidden without an assistant. Follows a change of assistant.

#include <string>

#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "common/IInitializable.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Image;
}

namespace Zuzuvidi {

class ProgressManager;

class AssistEffectIcon : public Engine::Component, public IInitializable {
public:
    // Authored: the icon's image (shown by activating its object) and the sprite of each assistant.
    Engine::Image* _iconImage = nullptr;
    EnumedArray<std::string, GlimbleAssist> _assistSprites =
        EnumedArray<std::string, GlimbleAssist>::Create();

    void Construct(Engine::Container& container) override;
    void Initialize() override;
    void OnDestroy() override { _subscription.Reset(); }

    bool IconShown() const { return _shown; }
    // The sprite the icon shows; empty while hidden.
    const std::string& Sprite() const { return _sprite; }

private:
    void Show(GlimbleAssist assist);

    ProgressManager* _progressManager = nullptr;
    bool _shown = false;
    std::string _sprite;
    Engine::Subscription _subscription;
};

}  // namespace Zuzuvidi
