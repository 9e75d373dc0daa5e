/*
 * Turns calls that arrive from the host page as text into typed callbacks and events. CallByName
 * matches the method name and parses the argument where one is needed, and the video callbacks
 * update the loaded flag before raising their event, so listeners see the new state.
 */
#include "services/ads/Webbora.h"

#include <charconv>

#include "engine/Log.h"

void Webbora::RewardedVideoSuccessCallback() {
    _isRewardedVideoLoaded = false;
    OnRewardedVideoSuccess.Invoke();
}

void Webbora::RewardedVideoFailureCallback() {
    _isRewardedVideoLoaded = false;
    OnRewardedVideoFailure.Invoke();
}

void Webbora::PreloadRewardedVideoCallback(int loaded) {
    // Only 1 counts as loaded; 0 or 2 clears the flag, yet listeners still get the raw number.
    _isRewardedVideoLoaded = loaded == 1;
    OnPreloadRewardedVideo.Invoke(loaded);
}

bool Webbora::CallByName(std::string_view method, std::string_view argument) {
    if (method == "ResumeGameCallback") {
        ResumeGameCallback();
    } else if (method == "PauseGameCallback") {
        PauseGameCallback();
    } else if (method == "RewardedCompleteCallback") {
        RewardedCompleteCallback();
    } else if (method == "RewardedVideoSuccessCallback") {
        RewardedVideoSuccessCallback();
    } else if (method == "RewardedVideoFailureCallback") {
        RewardedVideoFailureCallback();
    } else if (method == "PreloadRewardedVideoCallback") {
        int loaded = 0;
        const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), loaded);
        // Parsing stops at the first character that does not fit, so "1x" yields 1 with text left
        // over and is refused, as is an empty argument.
        if (error != std::errc() || end != argument.data() + argument.size()) {
            Engine::Log::Error(Engine::Log::Cat(
                "Webbora: PreloadRewardedVideoCallback needs a whole number, got \"", argument, "\""));
            return false;
        }
        PreloadRewardedVideoCallback(loaded);
    } else {
        Engine::Log::Error(Engine::Log::Cat("Webbora: the page called an unknown method \"", method, "\""));
        return false;
    }
    return true;
}
