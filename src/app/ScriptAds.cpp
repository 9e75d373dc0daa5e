/*
 * Lets a script drive the adverts of a running session and read their state. A line passes
 * IsCommand and CheckForm before it runs and Execute carries it out later, while Value answers the
 * reads. Attach needs a live session and sends the controller's events to the trace. The two
 * counters rise in the callbacks handed to the controller, not when the command runs. Those
 * callbacks hold `this`, so the object has to stay while the controller may still call them.
 */
#include "app/ScriptAds.h"

#include <algorithm>
#include <cmath>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "meta/windows/RewardedAdErrorWindow.h"
#include "scenes/GameSession.h"
#include "scenes/bot/ScreenPoints.h"
#include "services/ads/KorvaneAdsController.h"
#include "services/ads/LocalAdNetwork.h"

namespace Zuzuvidi::App {
namespace {

// Searched in the project scene rather than the active one, so close-ad finds the button whichever
// scene is showing.
const char* const CloseButtonPath = "AdCanvas/AdOverlay/CloseButton";

// The no-advert window of the scene on screen (level scenes have one).
UI::RewardedAdErrorWindow* ErrorWindow(GameSession& session) {
    // Null in a scene without the window; both callers test for that.
    return session.World().ActiveScene().GetContainer().TryGet<UI::RewardedAdErrorWindow>();
}

}  // namespace

// Keep in step with Execute: a command listed only here would run as nothing and still return 0.
bool ScriptAds::IsCommand(const std::string& command) {
    return command == "start-ads" || command == "show-rewarded" || command == "show-interstitial" ||
           command == "close-ad" || command == "offline";
}

// Expects at least one word. Only offline takes an argument, and it is checked here, so Execute
// can read words[1] without a test.
bool ScriptAds::CheckForm(const std::vector<std::string>& words, std::string& error) {
    const std::string& command = words[0];
    if (command == "offline") {
        if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) {
            error = "offline needs the form: offline on|off";
            return false;
        }
        return true;
    }
    if (words.size() != 1) {
        error = command + " takes nothing after it";
        return false;
    }
    return true;
}

bool ScriptAds::IsValueName(const std::vector<std::string>& name) {
    // Value has to know these names too: it answers a name it does not test for as if it were
    // error-window.
    static const std::vector<std::string> names{
        "ad", "ad-seconds", "rewards", "rewarded-ready", "ads-inited", "continuations", "error-window"};
    return name.size() == 1 && std::find(names.begin(), names.end(), name[0]) != names.end();
}

void ScriptAds::Attach(GameSession& session, const TraceLine& trace) {
    auto& ads = session.Ads();
    // Each handler keeps its own copy of the trace function, so the caller's object may go.
    _subscriptions += ads.OnAdsInitialized.Subscribe([trace] { trace("ads: network up"); });
    _subscriptions += ads.OnAdAvailable.Subscribe(
        [trace](EnumAdType kind) { trace("ads: " + std::string(AdTypeName(kind)) + " loaded"); });
    _subscriptions += ads.OnAdNotAvailable.Subscribe(
        [trace](EnumAdType kind) { trace("ads: " + std::string(AdTypeName(kind)) + " failed to load"); });
    _subscriptions += ads.OnAdOpened.Subscribe(
        [trace](EnumAdType kind) { trace("ads: " + std::string(AdTypeName(kind)) + " on screen"); });
    _subscriptions += ads.OnAdFinished.Subscribe(
        [trace](EnumAdType kind) { trace("ads: " + std::string(AdTypeName(kind)) + " closed"); });
}

int ScriptAds::Execute(GameSession& session, const std::vector<std::string>& words, const TraceLine& trace,
                       std::string& message) {
    const std::string& command = words[0];
    auto& ads = session.Ads();
    if (command == "start-ads") {
        trace("start-ads");
        ads.Initialize();
        // Initialize returns nothing here; a start that failed shows only in StartProblem.
        if (!ads.StartProblem().empty()) {
            message = "the ad controller did not start: " + ads.StartProblem();
            return 2;
        }
    } else if (command == "offline") {
        trace("offline " + words[1]);
        session.AdNetwork().SetOffline(words[1] == "on");
    } else if (command == "show-rewarded") {
        // As a reward button does: no connection shows the no-advert window, no ready advert does nothing.
        if (!ads.IsNetworkReachable()) {
            trace("show-rewarded: offline, the no-advert window opens");
            if (auto* window = ErrorWindow(session)) {
                window->Show();
            }
        } else if (!ads.IsRewardedAdReady()) {
            trace("show-rewarded: no rewarded advert ready");
        } else {
            trace("show-rewarded");
            // An advert that ends without a grant leaves the counter as it was, so `rewards`
            // counts grants and not adverts shown.
            ads.ShowRewarded([this, trace](bool granted) {
                if (granted) {
                    ++_grants;
                    trace("reward granted");
                }
            });
        }
    } else if (command == "show-interstitial") {
        trace("show-interstitial");
        ads.ShowInterstitial([this, trace] {
            ++_continuations;
            trace("interstitial continuation ran");
        });
    } else if (command == "close-ad") {
        Engine::GameObject* button = session.World().ProjectScene().FindObject(CloseButtonPath);
        // An inactive button means that no advert can be closed now; the test also keeps the tap
        // from landing on the game below.
        const auto point = button != nullptr && button->ActiveInHierarchy()
                               ? Bot::ScreenPointOf(session.World(), *button)
                               : std::nullopt;
        if (!point) {
            message = "close-ad: no advert is on screen";
            return 2;
        }
        trace("close-ad");
        session.Input().InjectTap(*point);
        // One frame is played so that the tap is handled before the next script line.
        session.Tick();
    }
    return 0;
}

std::string ScriptAds::Value(GameSession& session, const std::vector<std::string>& name) const {
    const std::string& key = name[0];
    const auto& onScreen = session.AdNetwork().OnScreen();
    if (key == "ad") {
        return !onScreen ? "none" : onScreen->kind == EnumAdType::RewardVideo ? "rewarded" : "interstitial";
    }
    if (key == "ad-seconds") {
        // Rounded up: 4.2 s left reads 5 and 0.1 s reads 1, so a running advert does not read 0
        // before its time is over.
        return std::to_string(onScreen ? static_cast<int>(std::ceil(onScreen->remaining)) : 0);
    }
    if (key == "rewards") {
        return std::to_string(_grants);
    }
    if (key == "continuations") {
        return std::to_string(_continuations);
    }
    if (key == "rewarded-ready") {
        return session.Ads().IsRewardedAdReady() ? "true" : "false";
    }
    if (key == "ads-inited") {
        return session.Ads().IsInited() ? "true" : "false";
    }
    // error-window
    const auto* window = ErrorWindow(session);
    // A scene that has no such window reads as hidden, not as an error.
    return window != nullptr && window->IsOpened() ? "shown" : "hidden";
}

}  // namespace Zuzuvidi::App
