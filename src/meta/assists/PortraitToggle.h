#pragma once
// A portrait in a group of toggles: the portrait image, the frame shown while it is on and the padlock shown
// instead of the portrait while it is locked. What switching it on means is the subclass's.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class GameObject;
class Image;
class Toggle;
}  // namespace Engine

namespace Zuzuvidi::UI {

class PortraitToggle : public Engine::Component {
public:
    std::string zuzuvidIprite;  // the portrait sprite
    Engine::Toggle* toggle = nullptr;
    Engine::Image* glimbleView = nullptr;
    Engine::GameObject* activePortraitFrame = nullptr;
    Engine::GameObject* Lock = nullptr;

    void Awake() override;
    void OnDestroy() override { _changed.Reset(); }

    void LockToggle();
    void UnlockToggle();
    void ToggleValueChanged(bool value);
    void PreSelectToggle();
    bool IsLocked() const { return _locked; }

protected:
    virtual void OnSwitchedOn() = 0;

private:
    void ShowLocked(bool locked);

    bool _locked = false;
    Engine::Subscription _changed;
};

}  // namespace Zuzuvidi::UI
