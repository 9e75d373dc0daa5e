/*
 * Checks the ads controller from the outside, with the ad network, the clocks and the preference
 * store faked. AdsRun builds one start of the game; a test asks the controller for an advert,
 * plays the network's answers by hand and looks at what was requested, shown, stored, logged or
 * reported. The store and the wall clock belong to the fixture, so several AdsRun objects in a row
 * act as restarts on the same device. Three kinds of time are kept apart: game time paces the load
 * retries, monotonic time ends the cool-down, and the wall clock decides the daily ramp.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/settings/Settings.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/time/MonotonicClock.h"
#include "engine/time/WallClock.h"
#include "services/ads/FakeAdNetwork.h"
#include "services/ads/KorvaneAdsController.h"
#include "services/analytics/AnalyticsController.h"
#include "support/TestAds.h"
#include "support/TestWorld.h"

namespace {

using Zuzuvidi::AdsConfig;
using Zuzuvidi::EnumAdType;
using Zuzuvidi::KorvaneAdsController;

// Both ids must equal the ones SetTestAdKeys puts in the settings, because the controller ignores
// callbacks that name another unit.
const std::string Interstitial = "00000000000000a1";
const std::string Rewarded = "00000000000000b2";

// Captures log lines from its construction to its destruction, so a test creates it just before
// the call whose output it wants to read.
class LogRecorder : public Engine::LogSink {
public:
    LogRecorder() { Engine::Log::AddSink(this); }
    ~LogRecorder() override { Engine::Log::RemoveSink(this); }
    void Write(Engine::LogLevel, std::string_view line) override { lines.emplace_back(line); }
    std::string All() const {
        std::string all;
        for (const auto& line : lines) {
            all += line + "\n";
        }
        return all;
    }
    std::vector<std::string> lines;
};

// One start of the game: the controller on a project object with a scripted network, on a store and a wall
// clock that outlive it (so a later start reads what this one stored).
class AdsRun {
public:
    // The default config gives a first start with a 30 s delay and a frequency of 2. Tests that
    // are not about the frequency pass 0 for it, so that the first request is not held back by the
    // level count.
    AdsRun(Engine::MemoryPreferenceStore& store, const Engine::FakeWallClock& clock,
           AdsConfig config = AdsConfig(30, 90, -15, 2, 4, -1))
        : config(config), network(world.Time()) {
        auto& project = world.World().ProjectContainer();
        project.Bind<Engine::PreferenceStore>(store);
        project.Bind<const Engine::WallClock>(clock);
        project.Bind<const Engine::MonotonicClock>(realTime);
        // The parameter has the same name and ends with the constructor, so the member has to be
        // named through this.
        project.Bind<const AdsConfig>(this->config);
        SetTestAdKeys(settings);
        project.Bind(settings);
        project.Bind<Zuzuvidi::IAdNetwork>(network);
        auto& object = world.World().ProjectScene().CreateObject("Ads");
        analytics =
            &object.AddComponent<Zuzuvidi::Analytics::AnalyticsController>([] { return "install-1"; });
        // The analytics controller is bound before the ads controller is added, which completes
        // the set of services bound for it.
        project.Bind(*analytics);
        ads = &object.AddComponent<KorvaneAdsController>();
    }
    // What the controller reported to the cloud and attribution back-ends, as "backend event field=value".
    std::vector<std::string> Reported() const {
        // Events for other back-ends are left out, and the remaining ones keep the order in which
        // they were sent.
        std::vector<std::string> reported;
        for (const auto& event : analytics->Sent()) {
            if (event.backend == "cloud" || event.backend == "attribution") {
                reported.push_back(event.backend + " " + event.name + " type=" + event.Field("type"));
            }
        }
        return reported;
    }

    // Initialised, the network up and both adverts loaded.
    void StartWithAdsLoaded() {
        ads->Initialize();
        network.FinishInitialize();
        network.Loaded(EnumAdType::Interstitial, Interstitial);
        network.Loaded(EnumAdType::RewardVideo, Rewarded);
    }
    // Asks for an interstitial; true when it was shown (the continuation waits), false when it ran at once.
    // The counter must outlive the request: a shown advert keeps the continuation until it closes.
    bool RequestInterstitial(int& continuations) {
        // A show is recognised by the network's list growing, not by the continuation, so the
        // answer stays right whatever the continuation does.
        const std::size_t before = network.shows.size();
        ads->ShowInterstitial([&continuations] { ++continuations; });
        return network.shows.size() > before;
    }
    bool RequestInterstitial() { return RequestInterstitial(unwatchedContinuations); }
    void CloseInterstitial() {
        // Displayed clears the network's ready flag and Hidden starts the cool-down. The final
        // Loaded makes the next advert ready, so a later refusal comes from pacing and not from a
        // missing advert.
        network.Displayed(EnumAdType::Interstitial, Interstitial);
        network.Hidden(EnumAdType::Interstitial, Interstitial);
        network.Loaded(EnumAdType::Interstitial, Interstitial);
    }

    // Declared before network, whose constructor takes a reference to this world's clock; members
    // are initialised in the order of declaration.
    TestWorld world;
    AdsConfig config;
    Engine::FakeMonotonicClock realTime;
    Engine::Settings settings;
    FakeAdNetwork network;
    // Continuations of the requests whose count no test reads.
    int unwatchedContinuations = 0;
    Zuzuvidi::Analytics::AnalyticsController* analytics = nullptr;
    KorvaneAdsController* ads = nullptr;
};

class AdsTest : public ::testing::Test {
protected:
    Engine::MemoryPreferenceStore store;
    // 10:00 with an offset of two hours, so the local time, which is what the controller stores,
    // is 12:00.
    Engine::FakeWallClock clock{*Engine::DateTime::TryCreate(2026, 12, 23, 10, 0, 0),
                                Engine::TimeSpan::FromHours(2)};
};

TEST_F(AdsTest, InertUntilTheNetworkReportsItIsUp) {
    AdsRun run(store, clock);
    EXPECT_FALSE(run.ads->IsInited());
    run.ads->Initialize();
    EXPECT_EQ(run.network.sdkKey, run.settings.AdSdkKey.Reveal());
    EXPECT_FALSE(run.ads->IsInited());
    // Loads are requested only when the network reports back, so calling Initialize alone must
    // leave the list empty.
    EXPECT_TRUE(run.network.loads.empty());
    int initialized = 0;
    auto subscription = run.ads->OnAdsInitialized.Subscribe([&] { ++initialized; });
    run.network.FinishInitialize();
    EXPECT_TRUE(run.ads->IsInited());
    EXPECT_EQ(initialized, 1);
    // An assertion that ends the test, because the lines below index both entries.
    ASSERT_EQ(run.network.loads.size(), 2u);
    EXPECT_EQ(run.network.loads[0].kind, EnumAdType::Interstitial);
    EXPECT_EQ(run.network.loads[0].adUnitId, Interstitial);
    EXPECT_EQ(run.network.loads[1].kind, EnumAdType::RewardVideo);
    EXPECT_EQ(run.network.loads[1].adUnitId, Rewarded);
    // A second Initialize, once up, does nothing.
    run.ads->Initialize();
    EXPECT_EQ(run.network.initializeCalls, 1);
}

TEST_F(AdsTest, BeforeTheNetworkIsUpInterstitialsRunOnAndRewardedDoNothing) {
    AdsRun run(store, clock);
    run.ads->Initialize();
    int continuations = 0;
    EXPECT_FALSE(run.RequestInterstitial(continuations));
    EXPECT_EQ(continuations, 1);
    bool called = false;
    // The callback is not even called with false: a rewarded request that cannot be served stays
    // silent, while an interstitial request must let the game go on.
    run.ads->ShowRewarded([&](bool) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(run.network.shows.empty());
}

// One bad key: the setting's name as it must appear in the message, the Settings member to
// overwrite, the bad value, and a fragment of the expected explanation.
struct MalformedKey {
    const char* setting;
    Engine::Secret Engine::Settings::*member;
    const char* value;
    const char* says;
};

class MalformedKeyTest : public AdsTest, public ::testing::WithParamInterface<MalformedKey> {};

TEST_P(MalformedKeyTest, RefusesToStartNamingTheSettingButNotItsValue) {
    AdsRun run(store, clock);
    // The key is replaced after the settings were bound but before Initialize, which is where the
    // keys are checked.
    run.settings.*GetParam().member = Engine::Secret(GetParam().value);
    LogRecorder log;
    run.ads->Initialize();
    EXPECT_EQ(run.network.initializeCalls, 0);
    EXPECT_FALSE(run.ads->IsInited());
    EXPECT_NE(run.ads->StartProblem().find(GetParam().setting), std::string::npos) << run.ads->StartProblem();
    EXPECT_NE(run.ads->StartProblem().find(GetParam().says), std::string::npos) << run.ads->StartProblem();
    // The log must name the setting as well, not only StartProblem.
    EXPECT_NE(log.All().find(GetParam().setting), std::string::npos);
    // A search for an empty string succeeds at position 0 in any text, so the check that the value
    // is absent makes sense only for a non-empty one.
    if (*GetParam().value != '\0') {
        EXPECT_EQ(log.All().find(GetParam().value), std::string::npos) << log.All();
    }
}

// The bad unit ids each break one rule: the interstitial id has the right length but an upper-case
// letter, and the rewarded id is one character short of 16.
INSTANTIATE_TEST_SUITE_P(
    Settings, MalformedKeyTest,
    ::testing::Values(MalformedKey{"ad_sdk_key", &Engine::Settings::AdSdkKey, "short-sdk-key", "86"},
                      MalformedKey{"ad_sdk_key", &Engine::Settings::AdSdkKey, "", "is not set"},
                      MalformedKey{"interstitial_ad_unit_id", &Engine::Settings::InterstitialAdUnitId,
                                   "00000000000000A1", "lower-case"},
                      MalformedKey{"rewarded_ad_unit_id", &Engine::Settings::RewardedAdUnitId,
                                   "00000000000000b", "16"}));

// Only IncrementAdCounter raises the counter; requests do not. After two blocked requests and one
// increment the counter is 1, still under 2, so the third request is blocked too. The second
// increment reaches 2 and the fourth request is shown.
TEST_F(AdsTest, FrequencyTwoBlocksTheFirstTwoRequestsAndShowsAfterTwoLevelReturns) {
    AdsRun run(store, clock);
    run.StartWithAdsLoaded();
    ASSERT_EQ(run.ads->AdsFrequency(), 2);
    int continuations = 0;
    EXPECT_FALSE(run.RequestInterstitial(continuations));
    EXPECT_FALSE(run.RequestInterstitial(continuations));
    EXPECT_EQ(continuations, 2);
    run.ads->IncrementAdCounter();
    EXPECT_FALSE(run.RequestInterstitial(continuations));
    run.ads->IncrementAdCounter();
    EXPECT_TRUE(run.RequestInterstitial(continuations));
    EXPECT_EQ(continuations, 3);  // the shown advert's continuation waits for its close
    // The counter is reset by the show request itself, as no Displayed callback has come yet.
    EXPECT_EQ(run.ads->AdCounter(), 0);
}

TEST_F(AdsTest, FrequencyZeroShowsTheFirstRequest) {
    AdsRun run(store, clock, AdsConfig(30, 90, -15, 0, 4, -1));
    run.StartWithAdsLoaded();
    EXPECT_TRUE(run.RequestInterstitial());
    ASSERT_EQ(run.network.shows.size(), 1u);
    EXPECT_EQ(run.network.shows[0].kind, EnumAdType::Interstitial);
    EXPECT_EQ(run.network.shows[0].adUnitId, Interstitial);
}

// Each advert put on screen is an ad view for attribution; a request from a level start, the way to the menu
// or a restart is a clicked element of that trigger, whether or not pacing lets the advert through. After a
// win nothing is reported for the request.
TEST_F(AdsTest, AdvertsShownAreAdViewsAndInterstitialRequestsReportTheirTrigger) {
    // Frequency 0 leaves the cool-down as the only pacing rule that can block a request here.
    AdsRun run(store, clock, AdsConfig(30, 90, -15, 0, 4, -1));
    run.analytics->Initialize();
    run.StartWithAdsLoaded();
    // Start-up sends events of its own; their number is noted so that they can be cut off before
    // the comparison.
    const std::size_t sessionEvents = run.Reported().size();
    int continuations = 0;
    run.ads->ShowInterstitialBeforeLevel("LevelStart", [&] { ++continuations; });
    // Runs the first continuation and starts the cool-down, which blocks the three interstitial
    // requests that follow.
    run.CloseInterstitial();
    run.ads->ShowInterstitialTransitionToMenu("exit", [&] { ++continuations; });  // the cool-down blocks it
    run.ads->ShowInterstitialAfterFailed("restart", [&] { ++continuations; });
    run.ads->ShowInterstitialAfterComplete("toMapAfterWin", [&] { ++continuations; });
    run.ads->ShowRewarded([](bool) {});
    // One continuation ran on the close and three ran at once because their requests were blocked.
    EXPECT_EQ(continuations, 4);
    std::vector<std::string> reported = run.Reported();
    reported.erase(reported.begin(), reported.begin() + static_cast<long>(sessionEvents));
    // The click comes before the ad view of the same request. The rewarded ad view is there
    // although Displayed was never played, so a view is reported when the advert is requested from
    // the network.
    EXPECT_EQ(reported, (std::vector<std::string>{
                            "cloud UIElementClicked type=LevelStart",
                            "attribution ad_view type=interstitial",
                            "cloud UIElementClicked type=exit",
                            "cloud UIElementClicked type=restart",
                            "attribution ad_view type=rewarded",
                        }));
}

// After any advert is closed, interstitials wait until the per-frame check finds the cool-down over in real
// time; game time has nothing to do with it.
class CoolDownTest : public AdsTest, public ::testing::WithParamInterface<EnumAdType> {};

// Both kinds run the same steps, since closing a rewarded advert must hold back interstitials just
// as closing an interstitial does.
TEST_P(CoolDownTest, AnyClosedAdvertBlocksInterstitialsUntilTheRealTimeCheckPasses) {
    AdsRun run(store, clock, AdsConfig(30, 90, -15, 0, 4, -1));
    run.StartWithAdsLoaded();
    const EnumAdType kind = GetParam();
    const std::string& unit = kind == EnumAdType::Interstitial ? Interstitial : Rewarded;
    if (kind == EnumAdType::Interstitial) {
        ASSERT_TRUE(run.RequestInterstitial());
    } else {
        run.ads->ShowRewarded([](bool) {});
    }
    run.network.Displayed(kind, unit);
    // Having an advert on screen does not start the timer; only its close does.
    EXPECT_FALSE(run.ads->IsTimerRunning());
    run.network.Hidden(kind, unit);
    run.network.Loaded(kind, unit);
    // With an interstitial ready in both cases and frequency 0, the cool-down is the only thing
    // left that can block the requests below.
    if (kind == EnumAdType::RewardVideo) {
        run.network.Loaded(EnumAdType::Interstitial, Interstitial);
    }
    EXPECT_TRUE(run.ads->IsTimerRunning());
    run.world.Advance(120.0);  // game time alone ends nothing
    EXPECT_FALSE(run.RequestInterstitial());
    // 29.9 s is just under the 30 s delay, so even a frame that runs the check leaves the timer
    // going.
    run.realTime.Advance(29.9);
    run.world.Frames(1);
    EXPECT_FALSE(run.RequestInterstitial());
    // The total is now 30 s, but IsTimerRunning stays true until a frame runs the check, so the
    // request just below is still blocked and the one after the frame goes through.
    run.realTime.Advance(0.1);
    EXPECT_FALSE(run.RequestInterstitial()) << "the timer ends only at the per-frame check";
    run.world.Frames(1);
    EXPECT_FALSE(run.ads->IsTimerRunning());
    EXPECT_TRUE(run.RequestInterstitial());
}

INSTANTIATE_TEST_SUITE_P(Kinds, CoolDownTest,
                         ::testing::Values(EnumAdType::Interstitial, EnumAdType::RewardVideo));

TEST_F(AdsTest, RewardedAdvertsIgnoreTheCoolDown) {
    AdsRun run(store, clock);
    run.StartWithAdsLoaded();
    // Starts the cool-down directly, without an advert having been shown and closed first.
    run.ads->StartTimer();
    run.ads->ShowRewarded([](bool) {});
    EXPECT_EQ(run.network.shows.size(), 1u);
}

TEST_F(AdsTest, AdsDisabledBlocksEveryInterstitialButNoRewardedAdvert) {
    {
        // The inner scope ends the first start before the second one begins, so the switch can
        // reach the second only through the store.
        AdsRun first(store, clock);
        first.ads->DisableAds();
    }
    EXPECT_EQ(store.GetInt("ads_disabled"), 1);
    // Read before the second start, because Initialize saves the start date and would raise the
    // count.
    EXPECT_EQ(store.SaveCount(), 1) << "the switch is saved at once";
    // Frequency 0 and loaded adverts leave the stored switch as the only reason for a refusal, and
    // raising the counter in the loop must not get round it.
    AdsRun run(store, clock, AdsConfig(30, 90, -15, 0, 4, -1));
    run.StartWithAdsLoaded();
    for (int i = 0; i < 3; ++i) {
        run.ads->IncrementAdCounter();
        EXPECT_FALSE(run.RequestInterstitial());
    }
    bool granted = false;
    ASSERT_TRUE(run.ads->IsRewardedAdReady());
    run.ads->ShowRewarded([&](bool value) { granted = value; });
    ASSERT_EQ(run.network.shows.size(), 1u);
    EXPECT_EQ(run.network.shows[0].kind, EnumAdType::RewardVideo);
    run.network.Displayed(EnumAdType::RewardVideo, Rewarded);
    // The grant arrives with the reward callback itself; the advert has not been hidden yet.
    run.network.Rewarded(Rewarded);
    EXPECT_TRUE(granted);
}

// The network is never brought up, so no interstitial is loaded, and the counter is 0 against a
// frequency of 2. Two of the four conditions fail, and the message must give the state of all
// four.
TEST_F(AdsTest, BlockedRequestsSayWhichConditionsFailed) {
    AdsRun run(store, clock);
    run.ads->Initialize();
    LogRecorder log;
    run.RequestInterstitial();
    EXPECT_NE(log.All().find("timer running 0, wrong level count 1, ads disabled 0, interstitial loaded 0"),
              std::string::npos)
        << log.All();
}

// Each ad kind retries its own failed loads after 2, 4, 8, 16, 32 and then 64 s of game time; a success
// starts the count again.
class RetryTest : public AdsTest, public ::testing::WithParamInterface<EnumAdType> {};

// The nth failure in a row waits 2 to the power n seconds, held at 64 from the sixth on. The kind
// under test is the only one that fails, and its loads are picked out of the shared list.
TEST_P(RetryTest, FailedLoadsBackOffInGameTimeAndASuccessStartsAgain) {
    AdsRun run(store, clock);
    run.ads->Initialize();
    run.network.FinishInitialize();
    const EnumAdType kind = GetParam();
    const std::string& unit = kind == EnumAdType::Interstitial ? Interstitial : Rewarded;
    std::vector<EnumAdType> notAvailable;
    auto subscription = run.ads->OnAdNotAvailable.Subscribe([&](EnumAdType k) { notAvailable.push_back(k); });
    // Game times of the load requests for the kind under test. The other kind's initial load is in
    // the same list and would spoil the counts.
    const auto loadsOfKind = [&] {
        std::vector<double> times;
        for (const auto& load : run.network.loads) {
            if (load.kind == kind) {
                times.push_back(load.gameTime);
            }
        }
        return times;
    };
    // Each failure comes when the last request was made; the wait to the next request is measured.
    const auto waitAfterFailure = [&]() -> double {
        const double failedAt = run.world.Time().TimeSinceStart();
        const std::size_t before = loadsOfKind().size();
        run.network.LoadFailed(kind, unit);
        // The cap is 4200 frames, 70 s at 60 frames a second, a little above the longest wait of
        // 64 s. If no request comes by then the result is -1, which fails the comparison instead
        // of looping for ever.
        for (int frame = 0; frame < 70 * 60 && loadsOfKind().size() == before; ++frame) {
            run.world.Frames(1);
        }
        return loadsOfKind().size() > before ? loadsOfKind().back() - failedAt : -1.0;
    };
    const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (double seconds : expected) {
        // A retry can start only on a frame, so the measured wait may be off by about one; the
        // tolerance is one and a half frames.
        EXPECT_NEAR(waitAfterFailure(), seconds, 1.5 / 60.0);
    }
    // Each failure raises the event once, with the kind that failed, and the waiting in between
    // raises nothing.
    EXPECT_EQ(notAvailable, std::vector<EnumAdType>(std::size(expected), kind));
    run.network.Loaded(kind, unit);
    // This is the first failure after a success, so the wait is 2 s again and not 64.
    EXPECT_NEAR(waitAfterFailure(), 2.0, 1.5 / 60.0);
    // Frozen game time freezes the wait.
    run.world.Time().SetTimeScale(0.0f);
    const std::size_t before = loadsOfKind().size();
    // The second failure since the success, so its wait is 4 s. The 10 s that follow at time scale
    // 0 add nothing to game time, and the 4.1 s at normal speed are just enough for one more
    // request.
    run.network.LoadFailed(kind, unit);
    run.world.Advance(10.0);
    EXPECT_EQ(loadsOfKind().size(), before);
    run.world.Time().SetTimeScale(1.0f);
    run.world.Advance(4.1);
    EXPECT_EQ(loadsOfKind().size(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RetryTest,
                         ::testing::Values(EnumAdType::Interstitial, EnumAdType::RewardVideo));

// With no stored date there is no earlier day to compare with, so the values stay at the start of
// the config and the ramp keys are not written. The date alone is stored, in one save.
TEST_F(AdsTest, FirstStartWritesTheDateAndRampsNothing) {
    AdsRun run(store, clock);
    run.ads->Initialize();
    EXPECT_EQ(store.GetString("LastStartDate"), "2026-12-23 12:00:00");
    EXPECT_FALSE(store.HasKey("lastAdsDelay"));
    EXPECT_FALSE(store.HasKey("lastAdsFrequency"));
    EXPECT_FLOAT_EQ(run.ads->DelayBetweenAds(), 30.0f);
    EXPECT_EQ(run.ads->AdsFrequency(), 2);
    EXPECT_EQ(store.SaveCount(), 1);
}

TEST_F(AdsTest, TheRampRunsOnceOnEachNewCalendarDay) {
    // Each call is a complete start of the game on the shared store; the values are copied out
    // before that run is destroyed.
    const auto startOn = [&](int day, int hour) {
        clock.SetLocalNow(*Engine::DateTime::TryCreate(2026, 12, day, hour, 0, 0));
        AdsRun run(store, clock);
        run.ads->Initialize();
        return std::pair(run.ads->DelayBetweenAds(), run.ads->AdsFrequency());
    };
    EXPECT_EQ(startOn(23, 10), std::pair(30.0f, 2));
    EXPECT_EQ(startOn(23, 23), std::pair(30.0f, 2)) << "the same day changes nothing";
    // Only an hour after the previous start and 14 hours after the stored date: the calendar day
    // counts, not 24 elapsed hours.
    EXPECT_EQ(startOn(24, 0), std::pair(45.0f, 3)) << "just after midnight is a new day";
    EXPECT_EQ(startOn(24, 18), std::pair(45.0f, 3));
    // The start at 18:00 on the same day left the midnight value in place.
    EXPECT_EQ(store.GetString("LastStartDate"), "2026-12-24 00:00:00") << "only a new day rewrites the date";
    EXPECT_FLOAT_EQ(store.GetFloat("lastAdsDelay"), 45.0f);
    EXPECT_EQ(store.GetInt("lastAdsFrequency"), 3);
}

struct RampCase {
    const char* name;
    AdsConfig config;
    // Its length sets how many days are played. The frequencies are compared as a whole, so both
    // lists must be equally long.
    std::vector<float> delays;  // on the first start and each later day
    std::vector<int> frequencies;
};

class RampTest : public AdsTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(RampTest, SuccessiveDays) {
    std::vector<float> delays;
    std::vector<int> frequencies;
    for (std::size_t day = 0; day < GetParam().delays.size(); ++day) {
        // Index 0 is 1 March, so a case can hold at most 31 starts.
        clock.SetLocalNow(*Engine::DateTime::TryCreate(2026, 3, 1 + static_cast<int>(day), 9, 0, 0));
        AdsRun run(store, clock, GetParam().config);
        run.ads->Initialize();
        delays.push_back(run.ads->DelayBetweenAds());
        frequencies.push_back(run.ads->AdsFrequency());
    }
    EXPECT_EQ(delays, GetParam().delays);
    EXPECT_EQ(frequencies, GetParam().frequencies);
}

// In the first case the delay climbs by 15 a day from 30 and stops at 90 on the fifth start, while
// the frequency climbs by 1 from 2 and stops at 4 on the third. Each stops on its own, and the
// sixth start changes neither.
INSTANTIATE_TEST_SUITE_P(
    Configs, RampTest,
    ::testing::Values(RampCase{"UpToTheTarget",
                               AdsConfig(30, 90, -15, 2, 4, -1),
                               {30, 45, 60, 75, 90, 90},
                               {2, 3, 4, 4, 4, 4}},
                      // An init bound above the target: anything not below init ends at the target.
                      RampCase{"InitAboveTarget", AdsConfig(90, 30, 15, 3, 1, 1), {90, 90, 90}, {3, 3, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// The stored text is not in the layout the controller writes, so it is treated like a missing
// date: the config's first values apply and a readable date replaces it.
TEST_F(AdsTest, AnUnreadableStoredDateStartsCountingAgainWithoutARamp) {
    store.SetString("LastStartDate", "23.12.2026 10:00");
    AdsRun run(store, clock);
    run.ads->Initialize();
    EXPECT_FLOAT_EQ(run.ads->DelayBetweenAds(), 30.0f);
    EXPECT_EQ(store.GetString("LastStartDate"), "2026-12-23 12:00:00");
}

TEST_F(AdsTest, ARewardIsGrantedOnlyThroughTheCallbackWithTrue) {
    AdsRun run(store, clock);
    run.StartWithAdsLoaded();
    // Keeps every call with its value, so a call with false or a second call with true would show
    // up.
    std::vector<bool> calls;
    const auto show = [&] { run.ads->ShowRewarded([&](bool granted) { calls.push_back(granted); }); };

    // Closed early: the advert ends without its reward, nothing is called.
    show();
    run.network.Displayed(EnumAdType::RewardVideo, Rewarded);
    run.network.Hidden(EnumAdType::RewardVideo, Rewarded);
    EXPECT_TRUE(calls.empty());

    // A display failure calls nothing and asks for a new advert.
    run.network.Loaded(EnumAdType::RewardVideo, Rewarded);
    show();
    // Taken after the show, so the one extra load can come only from the display failure.
    const std::size_t loads = run.network.loads.size();
    run.network.DisplayFailed(EnumAdType::RewardVideo, Rewarded);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(run.network.loads.size(), loads + 1);

    // No advert ready: nothing is shown and nothing called.
    EXPECT_FALSE(run.ads->IsRewardedAdReady());
    show();
    // Still the two shows from the steps above; the third request never reached the network.
    EXPECT_EQ(run.network.shows.size(), 2u);

    // Watched out: true, once, however often the network reports it.
    run.network.Loaded(EnumAdType::RewardVideo, Rewarded);
    show();
    run.network.Displayed(EnumAdType::RewardVideo, Rewarded);
    run.network.Rewarded(Rewarded);
    run.network.Rewarded(Rewarded);
    run.network.Hidden(EnumAdType::RewardVideo, Rewarded);
    // The second reward callback found nothing left to call.
    EXPECT_EQ(calls, std::vector<bool>{true});
}

// Every interstitial continuation runs exactly once, whichever way the request ends.
struct ContinuationCase {
    // The name labels the test. The first function prepares the run before the request, the second
    // plays how the request ends, and shown tells whether the network was asked to show an advert.
    const char* name;
    std::function<void(AdsRun&)> before;
    std::function<void(AdsRun&)> end;
    bool shown;
};

class ContinuationTest : public AdsTest, public ::testing::WithParamInterface<ContinuationCase> {};

TEST_P(ContinuationTest, RunsExactlyOnce) {
    AdsRun run(store, clock, AdsConfig(30, 90, -15, 0, 4, -1));
    run.StartWithAdsLoaded();
    GetParam().before(run);
    int continuations = 0;
    run.ads->ShowInterstitialTransitionToMenu("_1__1__buttonClick", [&] { ++continuations; });
    GetParam().end(run);
    // Later callbacks of the same advert, and of the next one, do not run it again.
    run.network.Hidden(EnumAdType::Interstitial, Interstitial);
    run.network.DisplayFailed(EnumAdType::Interstitial, Interstitial);
    EXPECT_EQ(continuations, 1);
    EXPECT_EQ(!run.network.shows.empty(), GetParam().shown);
}

// A request ends when the advert is closed, when it fails to display, or at once when the running
// cool-down blocks it; the last case therefore has nothing to play afterwards.
INSTANTIATE_TEST_SUITE_P(
    Endings, ContinuationTest,
    ::testing::Values(
        ContinuationCase{"Closed", [](AdsRun&) {},
                         [](AdsRun& run) {
                             run.network.Displayed(EnumAdType::Interstitial, Interstitial);
                             run.network.Hidden(EnumAdType::Interstitial, Interstitial);
                         },
                         true},
        ContinuationCase{
            "DisplayFailed", [](AdsRun&) {},
            [](AdsRun& run) { run.network.DisplayFailed(EnumAdType::Interstitial, Interstitial); }, true},
        ContinuationCase{"Blocked", [](AdsRun& run) { run.ads->StartTimer(); }, [](AdsRun&) {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, BlockedContinuationRunsAtOnceAndLoadedButNotReadyCountsAsBlocked) {
    AdsRun run(store, clock, AdsConfig(30, 90, -15, 0, 4, -1));
    run.StartWithAdsLoaded();
    // The controller was told that the advert loaded, but the network now denies it. Both must
    // agree before anything is shown, otherwise the game would wait for a close that never comes.
    run.network.ready[static_cast<int>(EnumAdType::Interstitial)] = false;
    int continuations = 0;
    EXPECT_FALSE(run.RequestInterstitial(continuations));
    EXPECT_EQ(continuations, 1);
}

TEST_F(AdsTest, AnyAdvertRaisesDisplayedAndClosedAndEachKindItsOwnEvents) {
    AdsRun run(store, clock, AdsConfig(30, 90, -15, 0, 4, -1));
    std::vector<std::string> events;
    Engine::Subscriptions subscriptions;
    const auto record = [&](const char* name) {
        // The name is captured by value because the parameter is gone once record returns, while
        // events is captured by reference and outlives the subscriptions.
        return [&events, name](EnumAdType kind) { events.push_back(name + std::string(AdTypeName(kind))); };
    };
    subscriptions += run.ads->OnAdAvailable.Subscribe(record("available "));
    subscriptions += run.ads->OnAdOpened.Subscribe(record("opened "));
    subscriptions += run.ads->OnAdFinished.Subscribe(record("finished "));
    subscriptions += run.ads->OnRewardedLoaded.Subscribe([&] { events.push_back("rewarded loaded"); });
    subscriptions += run.ads->OnAdDisplayed.Subscribe([&] { events.push_back("displayed"); });
    subscriptions += run.ads->OnAdClosed.Subscribe([&] { events.push_back("closed"); });
    // Subscribed before this point, so the events of the first loads are recorded too.
    run.StartWithAdsLoaded();
    // Callbacks of a unit that is not ours change nothing.
    run.network.Loaded(EnumAdType::Interstitial, "ffffffffffffffff");
    ASSERT_TRUE(run.RequestInterstitial());
    run.CloseInterstitial();
    // Goes through although the interstitial just closed has started the cool-down.
    run.ads->ShowRewarded([](bool) {});
    run.network.Displayed(EnumAdType::RewardVideo, Rewarded);
    run.network.Hidden(EnumAdType::RewardVideo, Rewarded);
    // The order matters: the event that carries the kind comes before the general one, both on
    // display and on close. The rewarded advert is not loaded again, so the list ends with its
    // close.
    const std::vector<std::string> expected = {"available Interstitial",
                                               "available RewardVideo",
                                               "rewarded loaded",
                                               "opened Interstitial",
                                               "displayed",
                                               "finished Interstitial",
                                               "closed",
                                               "available Interstitial",
                                               "opened RewardVideo",
                                               "displayed",
                                               "finished RewardVideo",
                                               "closed"};
    EXPECT_EQ(events, expected);
}

TEST_F(AdsTest, TheConsentChoiceReachesTheNetwork) {
    AdsRun run(store, clock);
    // The choice is passed on at once, even though Initialize has not been called.
    run.ads->SetHasUserConsent(true);
    EXPECT_TRUE(run.network.consent);
    run.ads->SetHasUserConsent(false);
    EXPECT_FALSE(run.network.consent);
}

}  // namespace
