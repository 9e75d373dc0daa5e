#pragma once
// A hidden reset control: fifteen taps wipe the whole preference store and restart the game from its first
// scene. On its first frame it follows the clicks of the Button on its own object; OnClick() is one tap.
//
// After the wipe the in-memory profile and wallet are reset too, so the next save cannot write the old
// record back over the cleared store.

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Container;
class PreferenceStore;
}  // namespace Engine

namespace Zuzuvidi {

namespace Profile {
class ProfileManager;
}
class ProgressManager;
class ResourceStorage;

class ResetProfileBtn : public Engine::Component {
public:
    static constexpr int ClicksToReset = 15;

    void Construct(Engine::Container& container) override;
    void Start() override;

    // One tap on the button.
    void OnClick();
    int Clicks() const { return _clicks; }

private:
    int _clicks = 0;
    bool _done = false;
    Engine::PreferenceStore* _store = nullptr;
    Profile::ProfileManager* _profileManager = nullptr;
    ResourceStorage* _resourceStorage = nullptr;
    ProgressManager* _progressManager = nullptr;
    Engine::Subscription _buttonClick;
};

}  // namespace Zuzuvidi
