#pragma once
// The bridge to the web page that hosts the game when it is published on the web portal. This build has no
// page: the calls into it do nothing. The page calls back by method name (CallByName), and each callback
// raises its event. One per run on a project object, bound in the project container.

#include <string>
#include <string_view>
#include <utility>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/settings/Secret.h"

class Webbora : public Engine::Component {
public:
    explicit Webbora(Engine::Secret gameKey) : GAME_KEY(std::move(gameKey)) {}

    // Calls into the page: nothing to call in this build.
    void Init() {}
    void ShowAd() {}
    void ShowRewardedAd() {}
    void PreloadRewardedAd() {}
    void SendAnalyticsEvent(const std::string& /*context*/) {}

    bool IsInited() const { return _isInited; }
    bool IsRewardedVideoLoaded() const { return _isInited && _isRewardedVideoLoaded; }

    // The page's callbacks.
    void ResumeGameCallback() { OnResumeGame.Invoke(); }
    void PauseGameCallback() { OnPauseGame.Invoke(); }
    void RewardedCompleteCallback() { OnRewardGame.Invoke(); }
    void RewardedVideoSuccessCallback();
    void RewardedVideoFailureCallback();
    void PreloadRewardedVideoCallback(int loaded);

    // A callback from the page by its method name; only the six callbacks above can be reached, and
    // PreloadRewardedVideoCallback needs a whole number as its argument. False (and a log line) otherwise.
    bool CallByName(std::string_view method, std::string_view argument = {});

    Engine::Event<> OnResumeGame;
    Engine::Event<> OnPauseGame;
    Engine::Event<> OnRewardGame;
    Engine::Event<> OnRewardedVideoSuccess;
    Engine::Event<> OnRewardedVideoFailure;
    Engine::Event<int> OnPreloadRewardedVideo;

    // The portal's game key (a setting).
    const Engine::Secret GAME_KEY;

private:
    bool _isRewardedVideoLoaded = false;
    bool _isInited = false;
};
