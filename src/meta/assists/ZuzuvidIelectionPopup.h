#pragma once
// The popup where the player picks the character that stands for them: a portrait toggle per character,
// and the picked one's portrait, name and description. The pick is saved at once.

#include <string>
#include <vector>

#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "engine/Event.h"
#include "meta/windows/BaseWindow.h"

namespace Engine {
class Image;
class Text;
class Toggle;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi {
class ProgressManager;
}

namespace Zuzuvidi::UI {

class ZuzuvidIpriteConfig;

class ZuzuvidIelectionPopup : public BaseWindow {
public:
    // Raised on each show and on each hide.
    Engine::Event<> OpenGlimbleIconWindowHandler;
    Engine::Event<> CloseHandler;

    EnumedArray<Engine::Toggle*, GlimbleEnum> _toggles = EnumedArray<Engine::Toggle*, GlimbleEnum>::Create();
    Engine::Text* _glimbleNameText = nullptr;
    Engine::Text* _glimbleDescriptionText = nullptr;
    Engine::Image* _selectedImage = nullptr;
    const ZuzuvidIpriteConfig* _spriteConfig = nullptr;

    void Construct(Engine::Container& container) override;
    void Start() override { PreSelect(); }

    void Show() override;
    void Hide() override;
    void SelectIcon(GlimbleEnum glimble);
    // Every localisation key the popup shows: each character's name and description.
    static std::vector<std::string> TextKeys();

private:
    void PreSelect();
    void UpdateView(GlimbleEnum glimble);

    ProgressManager* _progressManager = nullptr;
    Nixa::Localization::LocalizationManager* _texts = nullptr;
};

}  // namespace Zuzuvidi::UI
