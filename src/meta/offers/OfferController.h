#pragma once
// Presents at most one timed offer per map start, one real second after the map opens: the Sugar offer when
// it is due, else the masters' help when that is due (OfferChoice decides and records the showing). It is
// the map visit's one window that opens by itself (SelfOpeningGate): with another window open then, or a
// map tutorial step running, it is not shown and stays due.

#include <memory>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "meta/offers/OfferChoice.h"

namespace Zuzuvidi {
class IMapTutorial;
}

namespace Zuzuvidi::UI {

class MastersHelpOffer;
class SugarOfferScreen;
class SelfOpeningGate;

class OfferController : public Engine::Component {
public:
    static constexpr double DelaySeconds = 1.0;

    // Set on the scene.
    SugarOfferScreen* _sugarOffer = nullptr;
    MastersHelpOffer* _mastersHelpOffer = nullptr;

    void Construct(Engine::Container& container) override;
    void Start() override;

    // The offer this map start presents (decided on the first frame; none once it was held back).
    TimedOffer Chosen() const { return _chosen; }

private:
    Engine::Routine PresentOffer();

    ProgressManager* _progressManager = nullptr;
    IMapTutorial* _tutorial = nullptr;
    SelfOpeningGate* _gate = nullptr;
    std::unique_ptr<OfferChoice> _choice;
    TimedOffer _chosen = TimedOffer::None;
};

}  // namespace Zuzuvidi::UI
