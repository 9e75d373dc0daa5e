#pragma once
// One language of the settings window's language list: sits on an object with a Toggle, shows its tick while
// the toggle is on and, when the toggle turns on, raises its event with its language (the window switches to
// it).

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/platform/SystemLanguage.h"

namespace Engine {
class GameObject;
class Toggle;
}  // namespace Engine

namespace Zuzuvidi {

class LanguageToggle : public Engine::Component {
public:
    explicit LanguageToggle(Engine::SystemLanguage language, Engine::GameObject* checkImage = nullptr)
        : _language(language), _checkImage(checkImage) {}

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { _valueChanged.Reset(); }

    Engine::SystemLanguage Language() const { return _language; }
    Engine::Toggle* GetToggle() const { return _toggle; }
    Engine::Event<Engine::SystemLanguage> OnLanguageToggleChangedEvent;

private:
    void ShowCheck(bool on);

    Engine::SystemLanguage _language;
    Engine::GameObject* _checkImage;
    Engine::Toggle* _toggle = nullptr;
    Engine::Subscription _valueChanged;
};

}  // namespace Zuzuvidi
