/*
 * Checks the components that connect analytics to scenes: a button that logs its message, the
 * cloud set-up and the early start of the game back-end. They are added to objects in the world
 * and find the controller that AnalyticsRun has bound. The cloud and game tests then run frames,
 * because those components do their work from the frame loop. Consent, given by Initialize, is
 * separate from this set-up.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "services/analytics/AnalyticsRun.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/analytics/ButtonWithAnalyticsEvent.h"

namespace {

using namespace Zuzuvidi::Analytics;
using Testing::AnalyticsRun;

TEST(ButtonWithAnalyticsEvent, EachClickLogsTheCurrentMessage) {
    Engine::MemoryPreferenceStore store;
    AnalyticsRun run(store);
    run.analytics->Initialize();
    auto& object = run.world.Create("Play");
    auto& button = object.AddComponent<Engine::Button>();
    auto& logger = object.AddComponent<ButtonWithAnalyticsEvent>("button_level_3_play");
    Engine::CapturingLogSink log;
    ASSERT_TRUE(button.Click());
    EXPECT_EQ(log.Count("button_level_3_play"), 1);
    // The message is read at the click, so a change applies from the next click without adding the
    // component again.
    logger.SetEvent("button_level_4_play");
    ASSERT_TRUE(button.Click());
    EXPECT_EQ(log.Count("button_level_4_play"), 1);
    EXPECT_EQ(run.analytics->Attribution().CustomerUserId(), "install-1");
}

// Puts the settings and the dependency status in place before the component is created, so its
// check sees them. The store is declared before the run because the run's constructor takes a
// reference to it.
struct CloudRun {
    explicit CloudRun(DependencyStatus status) : run(store) {
        settings.CloudUserId = "user_from_settings";
        settings.CloudSignUpMethod = "Mail";
        run.world.World().ProjectContainer().Bind(settings);
        run.analytics->Cloud().SetDependencyStatus(status);
        init = &run.world.Create("Cloud").AddComponent<CloudServicesInitialization>();
    }
    Engine::MemoryPreferenceStore store;
    Engine::Settings settings;
    AnalyticsRun run;
    CloudServicesInitialization* init = nullptr;
};

TEST(CloudServicesInitialization, AvailableDependenciesConfigureTheServiceFromTheSettings) {
    CloudRun cloud(DependencyStatus::Available);
    // The first frame starts the check and the second brings the answer, so a test needs two
    // frames before it looks at the result.
    cloud.run.world.Frames(1);
    EXPECT_FALSE(cloud.init->Answered()) << "the dependency check answers on a later frame";
    cloud.run.world.Frames(1);
    const auto& service = cloud.run.analytics->Cloud();
    EXPECT_TRUE(service.CollectionEnabled());
    EXPECT_EQ(service.UserId(), "user_from_settings");
    EXPECT_EQ(service.SignUpMethod(), "Mail");
    // The user id and the method come from the settings filled in by CloudRun; the timeout is not
    // set there.
    EXPECT_EQ(service.SessionTimeoutMinutes(), 30);
}

// An unavailable service still counts as answered. The user id stays empty and collection stays
// off, although the settings hold values.
TEST(CloudServicesInitialization, MissingDependenciesAreLoggedAndLeaveTheServiceAlone) {
    CloudRun cloud(DependencyStatus::Unavailable);
    Engine::CapturingLogSink log;
    cloud.run.world.Frames(2);
    EXPECT_TRUE(cloud.init->Answered());
    EXPECT_FALSE(cloud.run.analytics->Cloud().CollectionEnabled());
    EXPECT_TRUE(cloud.run.analytics->Cloud().UserId().empty());
    EXPECT_EQ(log.Count("could not resolve all dependencies: Unavailable"), 1);
    // Events are still handed to the service.
    cloud.run.analytics->Initialize();
    // The single cloud event is the one Initialize sends at the start of a session.
    EXPECT_EQ(cloud.run.Of(CloudBackendName).size(), 1u);
}

// One frame is enough to start the game back-end, while the controller itself still waits for
// Initialize.
TEST(AnalyticsInitializer, StartsTheGameBackEndWithoutWaitingForConsent) {
    Engine::MemoryPreferenceStore store;
    AnalyticsRun run(store);
    run.world.Create("Init").AddComponent<AnalyticsInitializer>();
    run.world.Frames(1);
    EXPECT_TRUE(run.analytics->Game().Initialized());
    EXPECT_FALSE(run.analytics->IsInited());
}

}  // namespace
