#pragma once
// The consent scene's driver: on the first start it shows the privacy window and waits for the player's
// choice; on later starts it hands the stored ad choice to the ad network at once. Either way it then starts
// advertising and analytics, marks the consent step done and moves on to the next scene.

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class PreferenceStore;
}

namespace Zuzuvidi {

class KorvaneAdsController;
class PrivacyPolicyHelper;
namespace Analytics {
class AnalyticsController;
}

class GDPRInit : public Engine::Component {
public:
    static constexpr std::string_view PrivacyPolicyKey = "PrivacyPolicy";

    GDPRInit(PrivacyPolicyHelper* privacyPolicyHelper, std::string nextScene)
        : privacyPolicyHelper(privacyPolicyHelper), _nextScene(std::move(nextScene)) {}

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override { _subscriptions.Clear(); }

    bool Finished() const { return _finished; }

private:
    void Finish();

    PrivacyPolicyHelper* privacyPolicyHelper;
    std::string _nextScene;
    Engine::PreferenceStore* _store = nullptr;
    KorvaneAdsController* _ads = nullptr;
    Analytics::AnalyticsController* _analytics = nullptr;
    Engine::Subscriptions _subscriptions;
    bool _finished = false;
};

}  // namespace Zuzuvidi
