/*
 * Runs the adverts inside a headless game session and checks them from two sides: what the screen
 * shows and which taps it takes, and what the game hears through the grant callback. AdSession
 * brings a session to the point where a rewarded advert is ready, unless the run is offline. From
 * there a test moves time with Tick() or Advance(), and its checks read the state left by the last
 * step. The windows reach the same adverts through UI::IRewardedAds, taken from the project
 * container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "level/Level.h"
#include "meta/windows/RewardedAds.h"
#include "scenes/GameSession.h"
#include "scenes/bot/ScreenPoints.h"
#include "services/ads/AdsUIBlocker.h"
#include "services/ads/KorvaneAdsController.h"
#include "services/ads/LocalAdNetwork.h"

namespace {

using namespace Zuzuvidi;

// A headless run in its level, the adverts started and a rewarded one loaded.
class AdSession {
public:
    // Start() comes first and gets 0.2 seconds before the adverts are initialised. The further 1.2
    // seconds are enough for a rewarded advert to load, which the online tests rely on without
    // waiting again.
    explicit AdSession(SessionOptions options = {}) {
        Engine::ContentErrors errors;
        session = GameSession::Create(options, errors);
        EXPECT_TRUE(errors.Empty()) << errors.ToString();
        session->Start();
        session->Advance(0.2);
        session->Ads().Initialize();
        session->Advance(1.2);
    }
    Engine::GameObject& ProjectObject(const std::string& path) {
        auto* object = session->World().ProjectScene().FindObject(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    bool TapAt(const std::string& path) {
        const auto point = Bot::ScreenPointOf(session->World(), ProjectObject(path));
        if (!point) {
            return false;
        }
        // An injected tap is handled by the frame that follows, so without this Tick() the caller
        // would check a screen the tap has not reached.
        session->Input().InjectTap(*point);
        session->Tick();
        return true;
    }
    Engine::GameObject& Overlay() { return ProjectObject("AdCanvas/AdOverlay"); }

    std::unique_ptr<GameSession> session;
};

TEST(AdViews, ARewardedAdvertCoversTheScreenCountsDownAndGrantsOnlyWhenWatchedOut) {
    AdSession run;
    auto& ads = run.session->Ads();
    ASSERT_TRUE(ads.IsRewardedAdReady());
    int grants = 0;
    // A call with false adds nothing, so grants counts rewards rather than calls.
    ads.ShowRewarded([&](bool granted) { grants += granted ? 1 : 0; });
    run.session->Tick();
    ASSERT_TRUE(run.Overlay().ActiveInHierarchy());
    EXPECT_EQ(run.ProjectObject("AdCanvas/AdOverlay/Label").GetComponent<Engine::Text>()->GetText(),
              "Advertisement");
    EXPECT_EQ(run.ProjectObject("AdCanvas/AdOverlay/Hint").GetComponent<Engine::Text>()->GetText(),
              "Watch to the end to get your reward");
    EXPECT_EQ(
        run.ProjectObject("AdCanvas/AdOverlay/Countdown/Seconds").GetComponent<Engine::Text>()->GetText(),
        "15");
    // A tap on the middle of the screen lands on the overlay, not the level below.
    run.session->Input().InjectTap({640, 360});
    run.session->Tick();
    const auto& taps = run.session->Input().LastFrameTaps();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].hitObject, &run.Overlay());

    run.session->Advance(5.0);
    EXPECT_EQ(
        run.ProjectObject("AdCanvas/AdOverlay/Countdown/Seconds").GetComponent<Engine::Text>()->GetText(),
        "10");
    ASSERT_TRUE(run.TapAt("AdCanvas/AdOverlay/CloseButton"));
    EXPECT_FALSE(run.Overlay().ActiveInHierarchy());
    EXPECT_EQ(grants, 0) << "closed early";

    run.session->Advance(31.0);  // the next advert loads; the cool-down does not hold rewarded adverts
    ASSERT_TRUE(ads.IsRewardedAdReady());
    ads.ShowRewarded([&](bool granted) { grants += granted ? 1 : 0; });
    // Nothing presses the close button this time: 15.2 seconds outlast the 15-second countdown,
    // the overlay goes by itself and grants moves from 0 to 1.
    run.session->Advance(15.2);
    EXPECT_FALSE(run.Overlay().ActiveInHierarchy());
    EXPECT_EQ(grants, 1);
}

TEST(AdViews, OfflineNothingLoadsAndTheWindowsAreToldSo) {
    SessionOptions options;
    options.offline = true;
    AdSession run(options);
    EXPECT_TRUE(run.session->Ads().IsInited());
    EXPECT_FALSE(run.session->Ads().IsNetworkReachable());
    // Online, 1.2 seconds are enough to load an advert, so after 10 seconds a missing one is not
    // just slow.
    run.session->Advance(10.0);
    EXPECT_FALSE(run.session->Ads().IsRewardedAdReady());
    const auto& windowsView = run.session->World().ProjectContainer().Get<UI::IRewardedAds>();
    EXPECT_FALSE(windowsView.IsInternetReachable());
    EXPECT_FALSE(windowsView.IsRewardedAdReady());
}

TEST(AdViews, TheWindowsAskTheControllerForRewardedAdverts) {
    AdSession run;
    auto& windowsView = run.session->World().ProjectContainer().Get<UI::IRewardedAds>();
    EXPECT_TRUE(windowsView.IsInternetReachable());
    ASSERT_TRUE(windowsView.IsRewardedAdReady());
    int loaded = 0;
    // Subscribed once the first advert is already loaded, so the single event expected below
    // belongs to the advert that follows it.
    auto subscription = windowsView.RewardedLoadedHandler().Subscribe([&] { ++loaded; });
    int grants = 0;
    windowsView.ShowRewarded([&](bool granted) { grants += granted ? 1 : 0; });
    run.session->Advance(15.2);
    EXPECT_EQ(grants, 1);
    run.session->Advance(1.2);
    EXPECT_EQ(loaded, 1) << "the next advert loaded";
}

TEST(AdViews, TheLevelsBlockerTakesEveryTapWhileShown) {
    AdSession run;
    auto& scene = run.session->World().ActiveScene();
    auto& blocker = scene.GetContainer().Get<AdsUIBlocker>();
    blocker.Show();
    run.session->Tick();
    run.session->Input().InjectTap({640, 360});
    run.session->Tick();
    const auto& taps = run.session->Input().LastFrameTaps();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].hitObject, scene.FindObject("AdsUIBlocker/Blocker"));
    auto* level = scene.FindObjectOfType<Level>();
    ASSERT_NE(level, nullptr);
    // The level still waits behind its start screen; a tap that got past the blocker would have
    // set it going.
    EXPECT_EQ(level->State(), LevelState::Paused) << "the start screen below never got the tap";
}

}  // namespace
