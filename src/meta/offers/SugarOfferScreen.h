#pragma once
// The Sugar offer: a gift of currency for watching a rewarded advert. A reward adds the gift and closes the
// window; an advert without reward changes nothing.

#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "engine/Event.h"
#include "meta/windows/BaseWindow.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Zuzuvidi {
class ResourceStorage;
namespace UI {
class IRewardedAds;
}
}  // namespace Zuzuvidi

namespace Zuzuvidi::UI {

class SugarOfferScreen : public BaseWindow {
public:
    // Set on the scene: the gift, the advert button and the label that shows the Sugar of the gift.
    EnumedArray<int, Resource> _resources = EnumedArray<int, Resource>::Create();
    Engine::Button* _adButton = nullptr;
    Engine::Text* _amountText = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

    void ShowAd();

private:
    ResourceStorage* _storage = nullptr;
    IRewardedAds* _ads = nullptr;
    Engine::Subscription _adClick;
};

}  // namespace Zuzuvidi::UI
