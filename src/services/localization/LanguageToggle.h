#pragma once
// One language of the settings window's language list: sits on an object with a Toggle, shows its tick while
// the toggle is on and, when the toggle turns on, raises its event with its language (the window switches to
// it).

#include "engine/Event.h"
#include "engine/platform/SystemLanguage.h"
#include "services/ui/CustomToggle.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Zuzuvidi {

class LanguageToggle : public CustomToggle {
public:
    explicit LanguageToggle(Engine::SystemLanguage language, Engine::GameObject* checkImage = nullptr)
        : _language(language), _checkImage(checkImage) {}

    void OnEnable() override;
    void ToggleValueChanged(bool on) override;

    Engine::SystemLanguage Language() const { return _language; }
    Engine::Event<Engine::SystemLanguage> OnLanguageToggleChangedEvent;

private:
    void ShowCheck(bool on);

    Engine::SystemLanguage _language;
    Engine::GameObject* _checkImage;
};

}  // namespace Zuzuvidi
