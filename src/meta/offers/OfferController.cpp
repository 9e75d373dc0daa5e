#include "meta/offers/OfferController.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "meta/assists/MastersHelpOffer.h"
#include "meta/map/MapWindows.h"
#include "meta/offers/SelfOpeningGate.h"
#include "meta/offers/SugarOfferScreen.h"
#include "progress/ProgressManager.h"
#include "progress/profile/ProfileManager.h"
#include "progress/resources/ResourceStorage.h"

namespace Zuzuvidi::UI {

void OfferController::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _tutorial = container.TryGet<IMapTutorial>();  // none: no tutorial step is ever active
    _choice = std::make_unique<OfferChoice>(*_progressManager, container.Get<Profile::ProfileManager>(),
                                            container.Get<ResourceStorage>());
}

void OfferController::Start() {
    _gate = &SelfOpeningGate::Of(GetGameObject().GetScene().GetContainer());
    StartRoutine(PresentOffer());
}

Engine::Routine OfferController::PresentOffer() {
    Engine::Log::Info(std::string("Master's help enabled: ") +
                      (_progressManager->MastersHelpEnabled() ? "True" : "False"));
    _chosen = _choice->Choose();
    if (_chosen == TimedOffer::None) {
        co_return;
    }
    co_await Engine::WaitRealSeconds(DelaySeconds);
    // One window opens by itself per map visit: when the burger batch opened already, or the player opened a
    // window (perhaps on the way into a level), or a map tutorial step runs, the offer stays due for a later
    // map start rather than following the other window.
    if (!_gate->MayOpen() || (_tutorial != nullptr && _tutorial->IsActiveStep())) {
        _chosen = TimedOffer::None;
        co_return;
    }
    _gate->Opened();
    if (_chosen == TimedOffer::Sugar && _sugarOffer != nullptr) {
        _choice->MarkSugarOfferShown();
        _sugarOffer->Show();
    } else if (_chosen == TimedOffer::MastersHelp && _mastersHelpOffer != nullptr) {
        _choice->MarkMastersHelpOfferShown();
        _mastersHelpOffer->Show();
    }
}

}  // namespace Zuzuvidi::UI
