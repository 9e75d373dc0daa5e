#pragma once
// A debug aid for the adverts (with `--debug-keys`): R asks for a rewarded advert the way a reward button
// does, so the local ad network's overlay can be tried before any reward button exists on the screen. It
// starts the advertising controller first when the consent step has not, shows the no-advert window when the
// device is offline (in a scene that has one), and logs each advert shown, each grant and each close.

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Input;
}

namespace Zuzuvidi {

class KorvaneAdsController;
struct DebugSettings;

class AdDebugKeys : public Engine::Component {
public:
    void Construct(Engine::Container& container) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { _subscriptions.Clear(); }

    // The R key.
    void AskForRewarded();
    int Grants() const { return _grants; }

private:
    const DebugSettings* _settings = nullptr;
    const Engine::Input* _input = nullptr;
    KorvaneAdsController* _ads = nullptr;
    int _grants = 0;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi
