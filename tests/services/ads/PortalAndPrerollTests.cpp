/*
 * Checks two ways an advert or splash reaches the game: the Webbora bridge, which a web page calls
 * by method name, and the preroll view shown at the start. The bridge test counts on a fixed set
 * of names and on arguments being checked before anything is raised. The preroll test opens the
 * view twice in one world, where the shared PrerollAdState carries the fact that it was shown from
 * the first opening to the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "services/ads/PrerollAd.h"
#include "services/ads/Webbora.h"
#include "services/analytics/AnalyticsController.h"
#include "support/TestWorld.h"

namespace {

TEST(Webbora, ThePageReachesItsSixCallbacksByNameAndNothingElse) {
    TestWorld world;
    auto& bridge = world.Create("Webbora").AddComponent<Webbora>(Engine::Secret("portal-key"));
    std::vector<std::string> raised;
    // The handlers write to the list above by reference; declared after it, the subscriptions are
    // destroyed first.
    Engine::Subscriptions subscriptions;
    subscriptions += bridge.OnResumeGame.Subscribe([&] { raised.push_back("resume"); });
    subscriptions += bridge.OnPauseGame.Subscribe([&] { raised.push_back("pause"); });
    subscriptions += bridge.OnRewardGame.Subscribe([&] { raised.push_back("reward"); });
    subscriptions += bridge.OnRewardedVideoSuccess.Subscribe([&] { raised.push_back("success"); });
    subscriptions += bridge.OnRewardedVideoFailure.Subscribe([&] { raised.push_back("failure"); });
    subscriptions += bridge.OnPreloadRewardedVideo.Subscribe(
        [&](int loaded) { raised.push_back("preload " + std::to_string(loaded)); });

    EXPECT_TRUE(bridge.CallByName("PauseGameCallback"));
    EXPECT_TRUE(bridge.CallByName("ResumeGameCallback"));
    EXPECT_TRUE(bridge.CallByName("RewardedCompleteCallback"));
    EXPECT_TRUE(bridge.CallByName("PreloadRewardedVideoCallback", "1"));
    EXPECT_TRUE(bridge.CallByName("RewardedVideoSuccessCallback"));
    EXPECT_TRUE(bridge.CallByName("RewardedVideoFailureCallback"));
    // A known name with an argument that isn't a plain number is refused, and so is a name outside
    // the six. Both return false and add nothing to the list, which therefore holds six entries in
    // the order of the calls.
    EXPECT_FALSE(bridge.CallByName("PreloadRewardedVideoCallback", "1; drop"));
    EXPECT_FALSE(bridge.CallByName("OnDestroy"));
    EXPECT_EQ(raised,
              (std::vector<std::string>{"pause", "resume", "reward", "preload 1", "success", "failure"}));
    // Without a page the bridge never starts, so no portal advert is ever reported loaded.
    bridge.Init();
    EXPECT_FALSE(bridge.IsInited());
    EXPECT_FALSE(bridge.IsRewardedVideoLoaded());
}

TEST(PrerollAd, ShowsOncePerRun) {
    TestWorld world;
    Engine::MemoryPreferenceStore store;
    world.World().ProjectContainer().Bind<Engine::PreferenceStore>(store);
    auto& state = world.World().ProjectContainer().BindNew<Zuzuvidi::PrerollAdState>();
    auto& analytics = world.World()
                          .ProjectScene()
                          .CreateObject("Analytics")
                          .AddComponent<Zuzuvidi::Analytics::AnalyticsController>();
    world.World().ProjectContainer().Bind(analytics);
    analytics.Initialize();  // the player has answered the privacy window
    // Initialize records events of its own, so the splash event is counted from this size on.
    const std::size_t beforeSplash = analytics.Sent().size();
    // Builds a fresh object tree for each opening, with the view hidden, and runs one frame so
    // that PrerollAd can decide whether to show it. Only what is bound in the project container is
    // common to two openings.
    const auto open = [&] {
        auto& root = world.Create("Preroll");
        auto& view = world.Create("View", &root);
        view.SetActive(false);
        auto& button = world.Create("Play", &root).AddComponent<Engine::Button>();
        root.AddComponent<Zuzuvidi::PrerollAd>(&button, &view);
        world.Frames(1);
        return std::pair(&view, &button);
    };
    auto [view, button] = open();
    EXPECT_TRUE(view->ActiveSelf());
    // The click hides the view and also disables the button, so the same opening can't be played
    // twice.
    ASSERT_TRUE(button->Click());
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_FALSE(button->Interactable());
    EXPECT_TRUE(state.IsShown);
    // The second tree has a new view and button, so only the shared state can keep this view
    // hidden.
    auto [again, _] = open();
    EXPECT_FALSE(again->ActiveSelf());
    // One more event after both openings means that the second one reported nothing.
    ASSERT_EQ(analytics.Sent().size(), beforeSplash + 1) << "the splash view is reported once";
    EXPECT_EQ(analytics.Sent().back().name, "screenview_splash");
}

}  // namespace
