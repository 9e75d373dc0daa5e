#pragma once
// The three analytics back-ends of the game, our own: each takes what its service would be sent and hands it
// to the recorder as one event of that back-end.
//   - the game-analytics service: progression events (start, complete, fail) and design events;
//   - the cloud analytics service: named events with named parameters;
//   - the install-attribution service: named events with text values, and the customer user id.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/AnalyticsEvent.h"

namespace Engine {
class PreferenceStore;
}

namespace Zuzuvidi::Analytics {

class AnalyticsRecorder;

enum class ProgressionStatus { Start, Complete, Fail };
const char* ProgressionStatusName(ProgressionStatus status);

class GameAnalyticsBackend {
public:
    explicit GameAnalyticsBackend(AnalyticsRecorder& recorder) : _recorder(recorder) {}

    // Started at start-up with the game's keys (which are never recorded).
    void Initialize() { _initialized = true; }
    bool Initialized() const { return _initialized; }

    // Recorded as "progression:<status>" with progression1..3 and, when given, the score.
    void Progression(ProgressionStatus status, const std::string& progression1,
                     const std::string& progression2, const std::string& progression3,
                     std::optional<int> score = std::nullopt);
    // Recorded under its id, with the value when given.
    void Design(const std::string& eventId, std::optional<float> value = std::nullopt);

private:
    AnalyticsRecorder& _recorder;
    bool _initialized = false;
};

enum class DependencyStatus { Available, Unavailable };

class CloudAnalyticsBackend {
public:
    explicit CloudAnalyticsBackend(AnalyticsRecorder& recorder) : _recorder(recorder) {}

    // What the dependency check answers; the game's own service has what it needs unless told otherwise.
    void SetDependencyStatus(DependencyStatus status) { _dependencies = status; }
    DependencyStatus Dependencies() const { return _dependencies; }

    void SetAnalyticsCollectionEnabled(bool enabled) { _collectionEnabled = enabled; }
    void SetSignUpMethod(std::string method) { _signUpMethod = std::move(method); }
    void SetUserId(std::string userId) { _userId = std::move(userId); }
    void SetSessionTimeoutMinutes(int minutes) { _sessionTimeoutMinutes = minutes; }
    bool CollectionEnabled() const { return _collectionEnabled; }
    const std::string& SignUpMethod() const { return _signUpMethod; }
    const std::string& UserId() const { return _userId; }
    int SessionTimeoutMinutes() const { return _sessionTimeoutMinutes; }

    void LogEvent(const std::string& name,
                  std::vector<std::pair<std::string, AnalyticsValue>> parameters = {});

private:
    AnalyticsRecorder& _recorder;
    DependencyStatus _dependencies = DependencyStatus::Available;
    bool _collectionEnabled = false;
    std::string _signUpMethod;
    std::string _userId;
    int _sessionTimeoutMinutes = 0;
};

class AttributionBackend {
public:
    // The install id is made once per player (a random 128-bit number in hexadecimal) and kept in the store.
    static constexpr const char* InstallIdKey = "AttributionInstallId";
    using IdSource = std::function<std::string()>;

    AttributionBackend(AnalyticsRecorder& recorder, IdSource newInstallId = {});

    // The player's install id, made and stored on the first call.
    std::string InstallId(Engine::PreferenceStore& store);
    void SetCustomerUserId(std::string id) { _customerUserId = std::move(id); }
    const std::string& CustomerUserId() const { return _customerUserId; }
    void WaitForCustomerUserId(bool wait) { _waitsForCustomerUserId = wait; }
    bool WaitsForCustomerUserId() const { return _waitsForCustomerUserId; }
    void Start(const std::string& customerUserId);
    bool Started() const { return _started; }

    void LogEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> values = {});

private:
    AnalyticsRecorder& _recorder;
    IdSource _newInstallId;
    std::string _customerUserId;
    bool _waitsForCustomerUserId = false;
    bool _started = false;
};

// 32 hexadecimal digits from the system's random source.
std::string RandomInstallId();

}  // namespace Zuzuvidi::Analytics
