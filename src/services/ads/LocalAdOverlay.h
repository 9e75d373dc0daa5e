#pragma once
// What the player sees of the local ad network: a full-screen overlay with an "Advertisement" label, the
// seconds left, a line saying what watching gives, and a close button that ends the advert at once. It only
// shows the network's state; it lives on an object that stays active, and shows or hides its panel.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi {

class LocalAdNetwork;

class LocalAdOverlay : public Engine::Component {
public:
    static constexpr const char* RewardHintKey = "ad_reward_hint";
    static constexpr const char* InterstitialHintKey = "ad_interstitial_hint";

    void Construct(Engine::Container& container) override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override { _subscriptions.Clear(); }

    // Set by the builder.
    Engine::GameObject* panel = nullptr;
    Engine::Text* seconds = nullptr;
    Engine::Text* hint = nullptr;
    Engine::Button* closeButton = nullptr;

private:
    void ShowHint();

    LocalAdNetwork* _network = nullptr;
    Nixa::Localization::LocalizationManager* _localization = nullptr;
    Engine::Subscriptions _subscriptions;
    std::string _hintKey;
    int _shownSeconds = -1;
};

}  // namespace Zuzuvidi
