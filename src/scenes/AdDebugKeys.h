#pragma once
// A debug aid for the adverts (with `--debug-keys`): R asks for a rewarded advert the way a reward button
// does, so the local ad network's overlay can be tried before any reward button exists on the screen. It
// starts the advertising controller first when the consent step has not, shows the no-advert window when the
// device is offline (in a scene that has one), and logs each grant.

#include "engine/Component.h"

namespace Engine {
class Input;
}

namespace Zuzuvidi {

class KorvaneAdsController;
struct DebugSettings;

class AdDebugKeys : public Engine::Component {
public:
    void Construct(Engine::Container& container) override;
    void Update() override;

    // The R key.
    void AskForRewarded();
    int Grants() const { return _grants; }

private:
    const DebugSettings* _settings = nullptr;
    const Engine::Input* _input = nullptr;
    KorvaneAdsController* _ads = nullptr;
    int _grants = 0;
};

}  // namespace Zuzuvidi
