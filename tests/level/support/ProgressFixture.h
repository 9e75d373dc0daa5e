#pragma once
// A world with the project-wide progress services a level needs: an in-memory store, a fake wall clock at
// UTC+2, the profile manager, the progress facade, analytics and ads (on the local ad network), bound in the
// project container and loaded; the run's level course and hand-off, and the events of the world's scene.

#include <memory>

#include "engine/store/MemoryPreferenceStore.h"
#include "engine/time/WallClock.h"
#include "level/LevelEvents.h"
#include "level/LevelFlowEvents.h"
#include "level/MapHandOff.h"
#include "progress/ProgressManager.h"
#include "progress/profile/ProfileManager.h"
#include "services/ads/KorvaneAdsController.h"
#include "services/analytics/AnalyticsController.h"
#include "support/TestAds.h"
#include "support/TestWorld.h"

class ProgressFixture {
public:
    explicit ProgressFixture(std::uint64_t seed = 1)
        : clock(*Engine::DateTime::TryCreate(2026, 12, 23, 10, 0, 0), Engine::TimeSpan::FromHours(2)),
          world(seed) {
        auto& services = world.World().ProjectScene().CreateObject("ProjectContext");
        auto& project = world.World().ProjectContainer();
        project.Bind<Engine::PreferenceStore>(store);
        project.Bind<const Engine::WallClock>(clock);
        profileManager = &services.AddComponent<Zuzuvidi::Profile::ProfileManager>(store, clock);
        project.Bind(*profileManager);
        progress = &services.AddComponent<Zuzuvidi::ProgressManager>(*profileManager, store, clock);
        project.Bind(*progress);
        analytics = &services.AddComponent<Zuzuvidi::Analytics::AnalyticsController>();
        project.Bind(*analytics);
        adServices.Bind(project, services, settings);
        ads = &services.AddComponent<Zuzuvidi::KorvaneAdsController>();
        project.Bind(*ads);
        flow = &project.BindNew<Zuzuvidi::LevelFlowEvents>();
        project.BindNew<Zuzuvidi::MapHandOff>();
        events = &world.Container().BindNew<Zuzuvidi::LevelEvents>();
        world.Frames(1);          // first frame: the profile loads
        analytics->Initialize();  // the player has answered the consent window
    }

    // The store and the clock outlive the world, whose teardown still saves the profile.
    Engine::MemoryPreferenceStore store;
    Engine::FakeWallClock clock;
    Engine::Settings settings;
    TestAdServices adServices;
    TestWorld world;
    Zuzuvidi::Profile::ProfileManager* profileManager = nullptr;
    Zuzuvidi::ProgressManager* progress = nullptr;
    Zuzuvidi::Analytics::AnalyticsController* analytics = nullptr;
    Zuzuvidi::KorvaneAdsController* ads = nullptr;
    // The run's level course and the events of the world's scene.
    Zuzuvidi::LevelFlowEvents* flow = nullptr;
    Zuzuvidi::LevelEvents* events = nullptr;
};
