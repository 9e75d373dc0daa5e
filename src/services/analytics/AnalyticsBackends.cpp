/*
 * Shapes each service's calls into a common event, tagged with the back-end's name, and passes it
 * to the shared recorder. The attribution part also gets the player's install id from the
 * preference store, creating it when none is stored.
 */
#include "services/analytics/AnalyticsBackends.h"

#include <random>

#include "engine/store/PreferenceStore.h"
#include "services/analytics/AnalyticsRecorder.h"

namespace Zuzuvidi::Analytics {

const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    // Reached only by a value outside the enum, cast from a number.
    return "start";
}

void GameAnalyticsBackend::Progression(ProgressionStatus status, const std::string& progression1,
                                       const std::string& progression2, const std::string& progression3,
                                       std::optional<int> score) {
    AnalyticsEvent event{
        GameBackendName,
        std::string("progression:") + ProgressionStatusName(status),
        {{"progression1", progression1}, {"progression2", progression2}, {"progression3", progression3}}};
    // Left out when not given, so a recorded score of 0 is a real score.
    if (score) {
        event.fields.emplace_back("score", std::int64_t{*score});
    }
    _recorder.Record(std::move(event));
}

void GameAnalyticsBackend::Design(const std::string& eventId, std::optional<float> value) {
    AnalyticsEvent event{GameBackendName, eventId, {}};
    if (value) {
        // Widened to double before it is stored as a field.
        event.fields.emplace_back("value", static_cast<double>(*value));
    }
    _recorder.Record(std::move(event));
}

void CloudAnalyticsBackend::LogEvent(const std::string& name,
                                     std::vector<std::pair<std::string, AnalyticsValue>> parameters) {
    _recorder.Record({CloudBackendName, name, std::move(parameters)});
}

std::string RandomInstallId() {
    std::random_device device;
    std::string id;
    static constexpr char Digits[] = "0123456789abcdef";
    for (int word = 0; word < 4; ++word) {
        // Each draw supplies 32 bits, used four at a time from the low end: 0x1234ABCD becomes
        // "dcba4321". Four draws give the 32 digits.
        std::uint32_t bits = device();
        for (int digit = 0; digit < 8; ++digit) {
            id += Digits[bits & 0xF];
            bits >>= 4;
        }
    }
    return id;
}

AttributionBackend::AttributionBackend(AnalyticsRecorder& recorder, IdSource newInstallId)
    : _recorder(recorder), _newInstallId(newInstallId ? std::move(newInstallId) : RandomInstallId) {}

std::string AttributionBackend::InstallId(Engine::PreferenceStore& store) {
    std::string id = store.GetString(InstallIdKey);
    // An empty stored id counts as missing. The new one is saved at once, so that later runs find
    // the same id.
    if (id.empty()) {
        id = _newInstallId();
        store.SetString(InstallIdKey, id);
        store.Save();
    }
    return id;
}

void AttributionBackend::Start(const std::string& customerUserId) {
    _customerUserId = customerUserId;
    _started = true;
}

void AttributionBackend::LogEvent(const std::string& name,
                                  std::vector<std::pair<std::string, std::string>> values) {
    AnalyticsEvent event{AttributionBackendName, name, {}};
    // The list was taken by value, so its strings can be moved into the event.
    for (auto& [key, value] : values) {
        event.fields.emplace_back(std::move(key), std::move(value));
    }
    _recorder.Record(std::move(event));
}

}  // namespace Zuzuvidi::Analytics
