/*
 * Decides from stored progress and the clock which offer is due, and records a showing. Choose
 * marks nothing as shown; the caller marks the chosen offer just before showing it, and the stored
 * time then holds that offer back for a day.
 */
#include "meta/offers/OfferChoice.h"

#include "common/Enums.h"
#include "progress/ProgressManager.h"
#include "progress/profile/ProfileManager.h"
#include "progress/resources/ResourceStorage.h"

namespace Zuzuvidi::UI {

bool OfferChoice::SugarOfferMayShow() {
    if (_progress->GetLevelNum(1) <= LevelsWithoutOffers) {
        return false;
    }
    // Read ahead of the flag check because the first read on a new profile stores a time;
    // returning earlier would skip that.
    const Engine::DateTime shownAt = _progress->GetSugarOfferTime();
    if (!_profiles->RequireProfile().SugarOfferShown) {
        return true;
    }
    // A clock set back before the last showing gives a negative span: not due.
    return (_progress->Clock().Now() - shownAt).TotalDays() >= DaysBetweenShowings;
}

bool OfferChoice::MastersHelpOfferMayShow() {
    if (_progress->GetLevelNum(1) <= LevelsWithoutOffers ||
        _storage->GetResource(Resource::Sugar) <= MastersHelpSugarAbove) {
        return false;
    }
    const Engine::DateTime now = _progress->Clock().Now();
    // Both waits must be over: help accepted and last shown two days ago passes the one-day wait
    // but not the three-day one.
    const double sinceAccepted = (now - _progress->GetMasterOfferTimeAccepted()).TotalDays();
    const double sinceShown = (now - _progress->GetMasterOfferTime()).TotalDays();
    return sinceAccepted >= MastersHelpDays && sinceShown >= DaysBetweenShowings;
}

TimedOffer OfferChoice::Choose() {
    if (SugarOfferMayShow()) {
        return TimedOffer::Sugar;
    }
    if (MastersHelpOfferMayShow()) {
        return TimedOffer::MastersHelp;
    }
    return TimedOffer::None;
}

void OfferChoice::MarkSugarOfferShown() {
    _progress->SetSugarOfferTime(_progress->Clock().Now());
    SetShownFlag();
}

void OfferChoice::MarkMastersHelpOfferShown() {
    _progress->SetMastersOfferTime(_progress->Clock().Now());
    SetShownFlag();
}

void OfferChoice::SetShownFlag() {
    // The callers set their offer's time first, so this save follows both changes.
    _profiles->RequireProfile().SugarOfferShown = true;
    _progress->SaveProfile();
}

}  // namespace Zuzuvidi::UI
