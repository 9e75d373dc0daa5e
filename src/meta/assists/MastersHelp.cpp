/*
 * Starts the masters' help by stamping the acceptance time in the progress, either after a Sugar
 * payment or after a rewarded advert; both ways meet in Boost.
 */
#include "meta/assists/MastersHelp.h"

#include <string>

#include "common/Enums.h"
#include "engine/Log.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"

namespace Zuzuvidi::UI {

bool MastersHelp::BuyForSugar() {
    const int sugar = _storage->GetResource(Resource::Sugar);
    if (sugar < SUGAR_COST) {
        Engine::Log::Info("MastersHelp: " + std::to_string(sugar) + " Sugar, " + std::to_string(SUGAR_COST) +
                          " needed");
        return false;
    }
    // Boost waits for the subtraction to succeed, so a refused payment does not start the help.
    if (!_storage->SubtractResource(Resource::Sugar, SUGAR_COST)) {
        return false;
    }
    Boost();
    return true;
}

bool MastersHelp::OnAdFinished(bool rewarded) {
    if (rewarded) {
        Boost();
    }
    return rewarded;
}

bool MastersHelp::IsActive() {
    return _progress->MastersHelpEnabled();
}

void MastersHelp::Boost() {
    _progress->SetMastersOfferAcceptedTime(_progress->Clock().Now());
}

}  // namespace Zuzuvidi::UI
