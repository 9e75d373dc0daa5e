#pragma once
// The start-up components of the analytics back-ends, placed on run-wide objects when the run starts.
//   - AnalyticsInitializer starts the game-analytics back-end when it starts (it does not wait for consent:
//     the recorder keeps nothing before consent anyway).
//   - CloudServicesInitialization asks the cloud back-end to check its dependencies; the answer comes on the
//     next frame. When they are available it enables collection and sets the sign-up method, the user id
//     (both settings) and a 30-minute session time-out; otherwise it logs an error with the status and
//     leaves the service as it is. It keeps its progress lines as a log text of at most MaxLogChars.
//   - AttributionInitializer: the attribution back-end is started by AnalyticsController::Initialize; the
//     consent step holds this only to name it.

#include <cstddef>
#include <string>

#include "engine/Component.h"

namespace Engine {
struct Settings;
}

namespace Zuzuvidi::Analytics {

class AnalyticsController;

class AnalyticsInitializer : public Engine::Component {
public:
    void Construct(Engine::Container& container) override;
    void Start() override;

private:
    AnalyticsController* _analytics = nullptr;
};

class CloudServicesInitialization : public Engine::Component {
public:
    static constexpr std::size_t MaxLogChars = 16382;
    static constexpr int SessionTimeoutMinutes = 30;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void Update() override;

    const std::string& LogText() const { return _logText; }
    bool Answered() const { return _answered; }

private:
    void AddLog(const std::string& line);

    AnalyticsController* _analytics = nullptr;
    const Engine::Settings* _settings = nullptr;
    bool _waiting = false;
    long long _answerFrame = 0;
    bool _answered = false;
    std::string _logText;
};

class AttributionInitializer : public Engine::Component {
public:
    void Initialize() {}
};

}  // namespace Zuzuvidi::Analytics
