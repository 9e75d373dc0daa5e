#pragma once
// A player who already saw today's timed offers and collected the burger batch just now: the map opens
// without an offer over it, for tests about the map's other windows.

#include "engine/time/TimeText.h"
#include "engine/time/WallClock.h"
#include "progress/ProgressManager.h"
#include "progress/profile/ProfileManager.h"
#include "scenes/GameSession.h"

namespace OffersTest {

inline void OffersSeenToday(Zuzuvidi::GameSession& session) {
    auto& progress = session.Progress();
    const Engine::WallClock& clock = progress.Clock();
    progress.SetSugarOfferTime(clock.Now());
    progress.SetMastersOfferTime(clock.Now());
    session.World()
        .ProjectContainer()
        .Get<Zuzuvidi::Profile::ProfileManager>()
        .RequireProfile()
        .SugarOfferShown = true;
    progress.SaveProfile();
    progress.SetRavavudOzivizNextRewardTime(
        Engine::FormatGeneral(clock.UtcNow() + Engine::TimeSpan(6, 0, 0)));
}

}  // namespace OffersTest
