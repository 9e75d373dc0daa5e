/*
 * Reads the booster count from the session's progress, which needs no map, and the burger
 * countdown from a controller in the active scene. OfferValue treats every name other than cake as
 * the timer, so names go through IsOfferValueName first.
 */
#include "app/ScriptOfferValues.h"

#include "common/Enums.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "meta/offers/RavavudOzivizsController.h"
#include "progress/ProgressManager.h"
#include "scenes/GameSession.h"

namespace Zuzuvidi::App {

bool IsOfferValueName(const std::vector<std::string>& name) {
    return name.size() == 1 && (name[0] == "cake" || name[0] == "burger-timer");
}

std::optional<std::string> OfferValue(GameSession& session, const std::vector<std::string>& name,
                                      std::string& error) {
    if (name[0] == "cake") {
        return std::to_string(session.Progress().GetBoosterCount(Boosters::Cake));
    }
    const auto* controller =
        session.World().ActiveScene().FindObjectOfType<RavavudOzivizsOffer::RavavudOzivizsController>(true);
    if (controller == nullptr) {
        error = "the map is not there (a map line opens it)";
        return std::nullopt;
    }
    const auto* batch = controller->Batch();
    // Off is an ordinary value here, unlike the missing controller, which is an error.
    if (!controller->IsEnabled() || batch == nullptr) {
        return std::string("off");
    }
    // Zero or negative time left also counts as ready, so the countdown text is made only from a
    // positive span.
    if (batch->IsReady() || batch->Remaining() <= Engine::TimeSpan()) {
        return std::string("ready");
    }
    return RavavudOzivizsOffer::RavavudOzivizBatch::CountdownText(batch->Remaining());
}

}  // namespace Zuzuvidi::App
