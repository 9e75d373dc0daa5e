#pragma once
// The progress services of a run over an in-memory store and a fake local clock (UTC+2), for the daily meta
// game's models: set the local time, build a model, and read what it stored and paid.

#include <gtest/gtest.h>

#include <optional>

#include "engine/Random.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/time/WallClock.h"
#include "meta/DailyEvents.h"
#include "progress/ProgressManager.h"
#include "progress/profile/ProfileManager.h"
#include "progress/resources/ResourceStorage.h"

namespace Zuzuvidi::Testing {

class MetaFixture : public ::testing::Test {
protected:
    MetaFixture()
        : clock(Engine::DateTime(2024, 3, 10, 10, 0, 0, Engine::DateTimeKind::Utc),
                Engine::TimeSpan(2, 0, 0)),
          profiles(store, clock),
          progress(profiles, store, clock),
          wallet(progress, ResourceLimits::Unlimited()) {
        profiles.Initialize();
        questsDone = events.DailyQuestsCompletedHandler.Subscribe([this] { ++questChainsCompleted; });
        rewardsDone = events.DailyRewardsCompletedHandler.Subscribe([this] { ++rewardCyclesCompleted; });
    }

    // Local wall-clock time on a day of March 2024.
    void At(int day, int hour = 12, int minute = 0) {
        clock.SetLocalNow(Engine::DateTime(2024, 3, day, hour, minute, 0));
    }
    int Berries() const { return wallet.GetResource(Resource::Glimbleberry); }
    int Sugar() const { return wallet.GetResource(Resource::Sugar); }

    Engine::MemoryPreferenceStore store;
    Engine::FakeWallClock clock;
    Profile::ProfileManager profiles;
    ProgressManager progress;
    ResourceStorage wallet;
    DailyEvents events;
    Engine::Random random{7};
    int questChainsCompleted = 0;
    int rewardCyclesCompleted = 0;

private:
    Engine::Subscription questsDone;
    Engine::Subscription rewardsDone;
};

}  // namespace Zuzuvidi::Testing
