/*
 * Checks the life of a rewarded advert on LocalAdNetwork, from start and load to countdown, reward
 * and close. Each test builds a NetworkRun, which writes the callbacks as short texts into one
 * list, so a test compares both which callbacks came and in what order. The order of calls is one
 * frame to finish starting, then Load, then more than the load delay, then Show. The world's time
 * moves when a test advances it, by amounts chosen just around the delays set in Options.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "services/ads/LocalAdNetwork.h"
#include "support/TestWorld.h"

namespace {

using Zuzuvidi::AdError;
using Zuzuvidi::EnumAdType;
using Zuzuvidi::LocalAdNetwork;
using Zuzuvidi::LocalAdNetworkOptions;

const std::string Unit = "00000000000000b2";

// The network on a project object, started, with every callback of the rewarded unit written down.
class NetworkRun {
public:
    // Subscribes before Initialize, so the list covers the network's whole run. The handlers
    // capture this, so a NetworkRun must stay where it was built and can't be copied or moved.
    explicit NetworkRun(LocalAdNetworkOptions options) {
        network = &world.World().ProjectScene().CreateObject("Ads").AddComponent<LocalAdNetwork>(options);
        auto& callbacks = network->Callbacks(EnumAdType::RewardVideo);
        const auto note = [this](const char* what) {
            return [this, what](const std::string& unit) { events.push_back(what + (" " + unit)); };
        };
        // An error entry keeps the message and drops the unit: a load without fill reads "load
        // failed no fill", while a good one reads "loaded " plus the unit.
        const auto noteError = [this](const char* what) {
            return [this, what](const std::string&, const AdError& error) {
                events.push_back(what + (" " + error.message));
            };
        };
        subscriptions += callbacks.Loaded.Subscribe(note("loaded"));
        subscriptions += callbacks.LoadFailed.Subscribe(noteError("load failed"));
        subscriptions += callbacks.Displayed.Subscribe(note("displayed"));
        subscriptions += callbacks.Hidden.Subscribe(note("hidden"));
        subscriptions += callbacks.DisplayFailed.Subscribe(noteError("display failed"));
        subscriptions += callbacks.RewardReceived.Subscribe(note("reward"));
        network->SetSdkKey("key");
        network->Initialize([this] { initialized = true; });
    }

    // Started, a rewarded advert loaded and put on screen; only what comes after is in `events`.
    void ShowLoadedRewarded() {
        // Initialize finishes on the next frame, so the load is requested after it.
        world.Frames(1);
        network->Load(EnumAdType::RewardVideo, Unit);
        // 1.1 s is past the 1.0 s load delay, so the advert is ready here and its "loaded" entry
        // is cleared with the rest.
        world.Advance(1.1);
        events.clear();
        network->Show(EnumAdType::RewardVideo, Unit);
    }

    TestWorld world;
    LocalAdNetwork* network = nullptr;
    // Declared after the world, so it is destroyed before the world and the network in it.
    Engine::Subscriptions subscriptions;
    std::vector<std::string> events;
    bool initialized = false;
};

LocalAdNetworkOptions Options(float fill, float failure, bool offline = false) {
    LocalAdNetworkOptions options;
    options.fillRate = fill;
    options.failureRate = failure;
    options.offline = offline;
    options.loadDelay = 1.0f;
    options.rewardedSeconds = 15.0f;
    return options;
}

TEST(LocalAdNetworkTest, StartsOnTheNextFrameNotInsideTheCall) {
    NetworkRun run(Options(1, 0));
    EXPECT_FALSE(run.initialized);
    run.world.Frames(1);
    EXPECT_TRUE(run.initialized);
}

// The expected event is the whole list entry, so it also tells whether the load succeeded.
struct LoadCase {
    const char* name;
    LocalAdNetworkOptions options;
    std::string event;
};

class LoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadTest, ALoadEndsAfterItsDelayInRealTime) {
    NetworkRun run(GetParam().options);
    run.world.Frames(1);
    run.world.Time().SetTimeScale(0.0f);  // a paused game still loads adverts
    run.network->Load(EnumAdType::RewardVideo, Unit);
    // 0.9 s is short of the 1.0 s delay and the next 0.2 s brings the total to 1.1 s, so the event
    // must fall between the two checks.
    run.world.Advance(0.9);
    EXPECT_TRUE(run.events.empty());
    run.world.Advance(0.2);
    EXPECT_EQ(run.events, std::vector<std::string>{GetParam().event});
    EXPECT_EQ(run.network->IsReady(EnumAdType::RewardVideo, Unit), GetParam().event == "loaded " + Unit);
}

// The case name becomes the end of the test's name, where gtest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Settings, LoadTest,
                         ::testing::Values(LoadCase{"Filled", Options(1, 0), "loaded " + Unit},
                                           LoadCase{"NoFill", Options(0, 0), "load failed no fill"},
                                           LoadCase{"Offline", Options(1, 0, true),
                                                    "load failed no connection"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a rate of 0.3, 400 loads should fill about 120 times. The standard deviation is near 9, so
// the limits of 80 and 160 lie more than four deviations away and a chance failure is very rare.
TEST(LocalAdNetworkTest, AFillRateFillsAboutItsShareOfLoads) {
    NetworkRun run(Options(0.3f, 0));
    run.world.Frames(1);
    int filled = 0;
    for (int i = 0; i < 400; ++i) {
        run.events.clear();
        run.network->Load(EnumAdType::RewardVideo, Unit);
        run.world.Advance(1.05);
        if (run.network->IsReady(EnumAdType::RewardVideo, Unit)) {
            ++filled;
            // Showing spends the advert, so IsReady in the next round can only speak for the next
            // load.
            run.network->Show(EnumAdType::RewardVideo, Unit);
            run.network->Close();
        }
    }
    EXPECT_GT(filled, 80);
    EXPECT_LT(filled, 160);
}

TEST(LocalAdNetworkTest, WatchedToTheEndARewardedAdvertRewardsThenCloses) {
    NetworkRun run(Options(1, 0));
    run.ShowLoadedRewarded();
    EXPECT_FALSE(run.network->IsReady(EnumAdType::RewardVideo, Unit)) << "a shown advert is spent";
    run.world.Time().SetTimeScale(0.0f);  // the countdown runs in real time
    // 14.9 of the 15 s leave about 0.1 s on the countdown; the next 0.2 s end it without a call to
    // Close.
    run.world.Advance(14.9);
    // An assertion rather than an expectation, because the next line dereferences the result.
    ASSERT_TRUE(run.network->OnScreen());
    EXPECT_LT(run.network->OnScreen()->remaining, 0.2f);
    run.world.Advance(0.2);
    EXPECT_FALSE(run.network->OnScreen());
    EXPECT_EQ(run.events,
              (std::vector<std::string>{"displayed " + Unit, "reward " + Unit, "hidden " + Unit}));
}

// Closed after 10 of the 15 s, the advert still reports being hidden, but no reward entry comes
// before it.
TEST(LocalAdNetworkTest, ClosedEarlyARewardedAdvertRewardsNothing) {
    NetworkRun run(Options(1, 0));
    run.ShowLoadedRewarded();
    run.world.Advance(10.0);
    run.network->Close();
    EXPECT_FALSE(run.network->OnScreen());
    EXPECT_EQ(run.events, (std::vector<std::string>{"displayed " + Unit, "hidden " + Unit}));
}

// The failure rate of 1 acts on shows, not loads: the load between the two shows succeeds. The
// first show fails for want of an advert, the second although one is ready, and each has its own
// message.
TEST(LocalAdNetworkTest, ShowsFailWithAFailureRateAndWithoutAReadyAdvert) {
    NetworkRun run(Options(1, 1));
    run.world.Frames(1);
    run.network->Show(EnumAdType::RewardVideo, Unit);
    run.network->Load(EnumAdType::RewardVideo, Unit);
    run.world.Advance(1.1);
    run.network->Show(EnumAdType::RewardVideo, Unit);
    EXPECT_EQ(run.events, (std::vector<std::string>{"display failed no ad ready", "loaded " + Unit,
                                                    "display failed the ad could not be displayed"}));
    EXPECT_FALSE(run.network->OnScreen());
}

}  // namespace
