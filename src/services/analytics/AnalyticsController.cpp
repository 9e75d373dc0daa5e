/*
 * Routes the game's analytics calls to three back-ends that share one recorder, with an optional
 * file as a sink. Initialize opens recording and fixes the user id, and the Log methods do nothing
 * until it has run. Level events also advance a counter kept in the preference store, so Construct
 * must have supplied the store first. Level endings and an application pause trigger a flush.
 */
#include "services/analytics/AnalyticsController.h"

#include <cmath>
#include <limits>

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/WallClock.h"
#include "services/analytics/AnalyticsFile.h"

namespace Zuzuvidi::Analytics {

AnalyticsController::AnalyticsController(AttributionBackend::IdSource newInstallId)
    : _attribution(_recorder, std::move(newInstallId)) {}

AnalyticsController::~AnalyticsController() {
    // The recorder must let go of the file before the file is destroyed.
    if (_file) {
        _recorder.RemoveSink(*_file);
    }
}

void AnalyticsController::Construct(Engine::Container& container) {
    _store = &container.Get<Engine::PreferenceStore>();
    // A bare test world has no clock: its lines then carry no time.
    _recorder.SetClock(container.TryGet<const Engine::WallClock>());
}

Engine::PreferenceStore& AnalyticsController::Store() const {
    // Valid only after Construct has set the pointer.
    return *_store;
}

void AnalyticsController::OnApplicationPause(bool paused) {
    if (paused) {
        Flush();
    }
}

void AnalyticsController::RecordTo(const std::filesystem::path& file, std::size_t maxFileBytes) {
    if (_file) {
        // The old file is flushed and detached before the assignment below destroys it; otherwise
        // the recorder would be left with a sink that no longer exists.
        _file->Flush();
        _recorder.RemoveSink(*_file);
    }
    _file = std::make_unique<AnalyticsFile>(file, maxFileBytes);
    _recorder.AddSink(*_file);
}

void AnalyticsController::Initialize() {
    if (_inited) {
        return;  // the privacy window answered again later changes nothing here
    }
    // Set before the events below, because LogEvent returns early while it is false.
    _inited = true;
    _recorder.AllowRecording();
    // The install id doubles as the user id, and has to be known before the first event that
    // carries it.
    _userId = _attribution.InstallId(Store());
    _attribution.SetCustomerUserId(_userId);
    _attribution.WaitForCustomerUserId(true);
    _attribution.Start(_userId);
    _attribution.LogEvent("session_start");
    // Recorded a second time under the log's own back-end name, beside the attribution event.
    LogEvent("session_start");
    _cloud.LogEvent("app_open");
}

void AnalyticsController::LogEvent(const std::string& msg) {
    _attribution.SetCustomerUserId(_userId);
    if (!_inited || msg.empty()) {
        return;
    }
    Engine::Log::Debug("Analytics: " + msg);
    // Kept with the run's events too, so screen views and button presses show in the summary.
    _recorder.Record({LogBackendName, msg, {}});
}

// Returns the next count for a key and saves it: a missing key gives 0, a stored 4 gives 5, and
// anything below -1 is raised to -1 first and so gives 0. Start, completion and failure of a level
// use the same key, so a first start, a failure and a second start report 0, 1 and 2.
int AnalyticsController::NextIteration(const std::string& key) {
    auto& store = Store();
    int count = 0;
    if (store.HasKey(key)) {
        // A counter at the largest int stays there rather than wrapping to a negative iteration.
        const std::int32_t stored = store.GetInt(key);
        count = stored == std::numeric_limits<std::int32_t>::max() ? stored : std::max(stored, -1) + 1;
    }
    store.SetInt(key, count);
    store.Save();
    return count;
}

void AnalyticsController::LogLevelStart(const std::string& level) {
    // Checked before NextIteration, which writes to the store, so levels played before Initialize
    // do not advance the count.
    if (!_inited) {
        return;
    }
    _cloud.LogEvent("level_start", {{"iteration", std::int64_t{NextIteration(level)}}, {"uid", _userId}});
}

void AnalyticsController::LogLevelCompleted(const std::string& level) {
    if (!_inited) {
        return;
    }
    _cloud.LogEvent("levelCompleted", {{"iteration", std::int64_t{NextIteration(level)}}, {"uid", _userId}});
    Flush();
}

void AnalyticsController::LogLevelFailed(const std::string& level, float score) {
    if (!_inited) {
        return;
    }
    _cloud.LogEvent("levelFailed", {{"score", static_cast<double>(score)},
                                    {"iteration", std::int64_t{NextIteration(level)}},
                                    {"uid", _userId}});
    // The failure event is recorded first, so this flush includes it.
    Flush();
}

void AnalyticsController::LogMilestoneAchieved(const std::string& description) {
    if (!_inited) {
        return;
    }
    // The description goes to the debug log only; the event carries just the user id.
    Engine::Log::Debug("Analytics: milestone " + description);
    _cloud.LogEvent("milestoneAchieved", {{"uid", _userId}});
}

// Only the type is sent; the element's name is ignored.
void AnalyticsController::LogUiElementClicked(const std::string& /*element*/, const std::string& type) {
    if (!_inited) {
        return;
    }
    _cloud.LogEvent("UIElementClicked", {{"type", type}, {"uid", _userId}});
}

void AnalyticsController::LogEquip(const std::string& equippedItem, const std::string& equippedTo,
                                   bool isInLevel) {
    if (!_inited) {
        return;
    }
    _cloud.LogEvent("equip",
                    {{"equippedItem", (isInLevel ? "booster_inlevel_" : "booster_pregame_") + equippedItem},
                     {"equippedTo", equippedTo},
                     {"uid", _userId}});
}

void AnalyticsController::LogAttributionAdView(const std::string& type) {
    if (!_inited) {
        return;
    }
    // Attribution events carry the user id as "cuid", where the cloud events use "uid".
    _attribution.LogEvent("ad_view", {{"type", type}, {"cuid", _userId}});
}

void AnalyticsController::LogAttributionTutorialCompletion(int tutorialId, const std::string& content) {
    if (!_inited) {
        return;
    }
    // Attribution values are text, so the flag and the numbers are sent as strings.
    _attribution.LogEvent("tutorial_completion", {{"success", "true"},
                                                  {"tutorial_id", std::to_string(tutorialId)},
                                                  {"content", content},
                                                  {"cuid", _userId}});
}

void AnalyticsController::LogAttributionLevelAchieved(int restNum, int level, int score) {
    if (!_inited) {
        return;
    }
    _attribution.LogEvent("level_achieved", {{"rest_num", std::to_string(restNum)},
                                             {"level", std::to_string(level)},
                                             {"score", std::to_string(score)},
                                             {"cuid", _userId}});
}

void AnalyticsController::SendProgressionEvent(ProgressionStatus status, const std::string& progression1,
                                               const std::string& progression2,
                                               const std::string& progression3) {
    // With no score passed, the event has no score field at all. The Send methods leave the
    // _inited check out and hand straight to the back-end.
    _game.Progression(status, progression1, progression2, progression3);
}

void AnalyticsController::SendProgressionEvent(ProgressionStatus status, const std::string& progression1,
                                               const std::string& progression2,
                                               const std::string& progression3, int score) {
    _game.Progression(status, progression1, progression2, progression3, score);
}

void AnalyticsController::SendDesignEvent(const std::string& eventName) {
    _game.Design(eventName);
}

void AnalyticsController::SendDesignEvent(const std::string& eventName, float value) {
    // The value becomes a field of the event, which the overload without it omits.
    _game.Design(eventName, value);
}

}  // namespace Zuzuvidi::Analytics
