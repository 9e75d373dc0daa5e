#pragma once
// The masters' help offered on the map: the win reward doubled for three days, for a rewarded advert or for
// MastersHelp::SUGAR_COST Sugar. Either closes the window once the help runs; too little Sugar or an advert
// without reward changes nothing.

#include <memory>

#include "engine/Event.h"
#include "meta/assists/MastersHelp.h"
#include "meta/windows/BaseWindow.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi::UI {

class IRewardedAds;

class MastersHelpOffer : public BaseWindow {
public:
    static constexpr int SUGAR_COST = MastersHelp::SUGAR_COST;

    // Set on the scene.
    Engine::Button* _adButton = nullptr;
    Engine::Button* _sugarButton = nullptr;
    Engine::Text* _priceText = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

    void Show() override;
    void ShowAd();
    void BuyForSugar();

private:
    std::unique_ptr<MastersHelp> _help;
    IRewardedAds* _ads = nullptr;
    Nixa::Localization::LocalizationManager* _texts = nullptr;
    Engine::Subscriptions _clicks;
};

}  // namespace Zuzuvidi::UI
