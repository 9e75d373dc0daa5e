/*
 * Starts the game-analytics back-end and configures the cloud one from the settings. Construct
 * fetches the pointers that Start and Update use unchecked, so it has to run first. In the cloud
 * component, Start notes the frame on which the answer is due, and Update polls until then, acts
 * once and rests its hook.
 */
#include "services/analytics/AnalyticsStartup.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/settings/Settings.h"
#include "services/analytics/AnalyticsController.h"

namespace Zuzuvidi::Analytics {

void AnalyticsInitializer::Construct(Engine::Container& container) {
    _analytics = &container.Get<AnalyticsController>();
}

void AnalyticsInitializer::Start() {
    _analytics->Game().Initialize();
}

void CloudServicesInitialization::Construct(Engine::Container& container) {
    _analytics = &container.Get<AnalyticsController>();
    _settings = &container.Get<Engine::Settings>();
}

void CloudServicesInitialization::Start() {
    GetWorld().DontDestroyOnLoad(GetGameObject());
    AddLog("Checking the cloud analytics dependencies");
    // The check runs in the background; its answer is taken on the main thread on the next frame.
    _waiting = true;
    // If Start runs on frame 10, Update takes the answer on frame 11 and rests on its next call.
    _answerFrame = GetWorld().GetTime().FrameCount() + 1;
}

void CloudServicesInitialization::Update() {
    if (!_waiting) {
        SetHookResting(kUpdate, true);  // answered: nothing more to take
        return;
    }
    if (GetWorld().GetTime().FrameCount() < _answerFrame) {
        return;
    }
    _waiting = false;
    // Set before the check below, so Answered means that the answer has come, not that the service
    // is available.
    _answered = true;
    auto& cloud = _analytics->Cloud();
    if (cloud.Dependencies() != DependencyStatus::Available) {
        Engine::Log::Error("CloudServicesInitialization: could not resolve all dependencies: Unavailable");
        AddLog("Dependencies unavailable");
        return;
    }
    cloud.SetAnalyticsCollectionEnabled(true);
    cloud.SetSignUpMethod(_settings->CloudSignUpMethod);
    cloud.SetUserId(_settings->CloudUserId);
    cloud.SetSessionTimeoutMinutes(SessionTimeoutMinutes);
    AddLog("Cloud analytics initialised");
}

void CloudServicesInitialization::AddLog(const std::string& line) {
    Engine::Log::Debug("CloudServicesInitialization: " + line);
    _logText += line;
    _logText += '\n';
    // Whole lines go from the front, oldest first, until the text fits: at 16390 characters,
    // erasing a first line of 41 and its break leaves 16348. A single line over the limit is
    // erased whole, leaving the log empty.
    while (_logText.size() > MaxLogChars) {
        const auto end = _logText.find('\n');
        _logText.erase(0, end == std::string::npos ? _logText.size() : end + 1);
    }
}

}  // namespace Zuzuvidi::Analytics
