#pragma once
// One run of the game as far as analytics sees it: a world with the player's store, a fixed clock and the
// analytics controller on a run-wide object. Several runs can share one store to stand for app restarts.

#include <string>

#include "engine/GameObject.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/time/WallClock.h"
#include "services/analytics/AnalyticsController.h"
#include "support/TestWorld.h"

namespace Zuzuvidi::Analytics::Testing {

inline Engine::FakeWallClock FixedClock() {
    return Engine::FakeWallClock(*Engine::DateTime::TryCreate(2026, 12, 23, 10, 0, 0), Engine::TimeSpan());
}

class AnalyticsRun {
public:
    explicit AnalyticsRun(Engine::PreferenceStore& store, std::string installId = "install-1")
        : clock(FixedClock()) {
        auto& project = world.World().ProjectContainer();
        project.Bind<Engine::PreferenceStore>(store);
        project.Bind<const Engine::WallClock>(clock);
        analytics = &world.World()
                         .ProjectScene()
                         .CreateObject("AnalyticsController")
                         .AddComponent<AnalyticsController>([installId] { return installId; });
        project.Bind(*analytics);
    }

    // The events of one back-end, in order.
    std::vector<AnalyticsEvent> Of(const std::string& backend) const {
        std::vector<AnalyticsEvent> found;
        for (const auto& event : analytics->Sent()) {
            if (event.backend == backend) {
                found.push_back(event);
            }
        }
        return found;
    }
    const AnalyticsEvent& Last() const { return analytics->Sent().back(); }

    Engine::FakeWallClock clock;
    TestWorld world;
    AnalyticsController* analytics = nullptr;
};

}  // namespace Zuzuvidi::Analytics::Testing
