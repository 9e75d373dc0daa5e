#pragma once
// How many of one booster the player holds: the badge over a shop card's booster, as the briefing shows it.
// Read each time the shop shows it and again after a purchase, which the card's flight brings its icons to.

#include "common/Enums.h"
#include "engine/Component.h"

namespace Engine {
class Text;
}

namespace Zuzuvidi {
class ProgressManager;
}

namespace Zuzuvidi::UI {

class BoosterStockView : public Engine::Component {
public:
    Boosters _booster = Boosters::Cake;
    Engine::Text* _countText = nullptr;

    void Construct(Engine::Container& container) override;
    void OnEnable() override;

    void Refresh();

private:
    const ProgressManager* _progressManager = nullptr;
};

}  // namespace Zuzuvidi::UI
