#pragma once
// Which timed offer a map start presents: the Sugar gift for an advert, the masters' help, or none. The
// decision reads the level reached, the Sugar held and the offers' times kept in the profile; marking an
// offer shown stores its time and the profile's shown flag (both offers share that flag).

namespace Zuzuvidi {
class ProgressManager;
class ResourceStorage;
namespace Profile {
class ProfileManager;
}
}  // namespace Zuzuvidi

namespace Zuzuvidi::UI {

enum class TimedOffer { None, Sugar, MastersHelp };

class OfferChoice {
public:
    // No offer while restaurant 1 has at most this many levels won.
    static constexpr int LevelsWithoutOffers = 3;
    // The masters' help is offered only to a player holding more Sugar than this.
    static constexpr int MastersHelpSugarAbove = 24;
    // Days between two showings of an offer, and the days an accepted help blocks the next offer.
    static constexpr double DaysBetweenShowings = 1.0;
    static constexpr double MastersHelpDays = 3.0;

    OfferChoice(ProgressManager& progress, Profile::ProfileManager& profiles, ResourceStorage& storage)
        : _progress(&progress), _profiles(&profiles), _storage(&storage) {}

    // On a new profile the first call stores now as the Sugar offer's time.
    bool SugarOfferMayShow();
    bool MastersHelpOfferMayShow();
    // The Sugar offer first, then the masters' help.
    TimedOffer Choose();

    // Store now as the offer's time and set the shown flag (saves).
    void MarkSugarOfferShown();
    void MarkMastersHelpOfferShown();

private:
    void SetShownFlag();

    ProgressManager* _progress;
    Profile::ProfileManager* _profiles;
    ResourceStorage* _storage;
};

}  // namespace Zuzuvidi::UI
