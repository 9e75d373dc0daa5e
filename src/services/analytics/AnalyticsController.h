#pragma once
// The game's analytics front door, one per run, bound in the project container. Feature code calls the
// operations below at the moments it reports; the controller builds each back-end's event from them. It is
// inert until the consent step calls Initialize: cloud and attribution operations send nothing before it,
// and the recorder keeps nothing before it, so nothing about the player is kept before the player answered
// the consent window. Events are written to analytics.jsonl in the data folder (RecordTo) and flushed at
// level end, when the app is paused or quits, and when the run ends.
//
// Feature code that only needs to log a button: put a ButtonWithAnalyticsEvent on the button's object.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "services/analytics/AnalyticsBackends.h"
#include "services/analytics/AnalyticsRecorder.h"

namespace Engine {
class PreferenceStore;
}

namespace Zuzuvidi::Analytics {

class AnalyticsFile;

class AnalyticsController : public Engine::Component {
public:
    // The user id of every cloud and attribution event until Initialize.
    static constexpr const char* NoUser = "none";

    explicit AnalyticsController(AttributionBackend::IdSource newInstallId = {});
    ~AnalyticsController() override;

    void Construct(Engine::Container& container) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Flush(); }
    void OnDestroy() override { Flush(); }

    // Records to this file from now on (analytics.jsonl in the data folder); without it, events are kept in
    // memory only. `maxFileBytes` is where the file is moved aside and a new one started.
    void RecordTo(const std::filesystem::path& file, std::size_t maxFileBytes = 8 * 1024 * 1024);
    // Which back-ends record (the settings turn each off).
    void SetSwitches(BackendSwitches switches) { _recorder.SetSwitches(switches); }
    // Writes what is gathered to the file.
    void Flush() { _recorder.Flush(); }

    bool IsInited() const { return _inited; }
    // Called once the player has answered the consent window: starts attribution with the install id and
    // reports the session's start.
    void Initialize();

    // A named moment (screens shown, buttons pressed) for the debug log, sent to no outside service; it is
    // kept with the run's events as a "log" line. Sets the attribution customer user id first, even before
    // Initialize; an empty message is ignored.
    void LogEvent(const std::string& msg);
    // Cloud level events; `level` is the level text, which is also the key of its iteration counter.
    void LogLevelStart(const std::string& level);
    void LogLevelCompleted(const std::string& level);
    void LogLevelFailed(const std::string& level, float score);
    void LogMilestoneAchieved(const std::string& description);
    // `element` is not sent.
    void LogUiElementClicked(const std::string& element, const std::string& type);
    void LogEquip(const std::string& equippedItem, const std::string& equippedTo, bool isInLevel);
    void LogAttributionAdView(const std::string& type);
    void LogAttributionTutorialCompletion(int tutorialId, const std::string& content);
    void LogAttributionLevelAchieved(int restNum, int level, int score);
    // Upgrades are reported as progression events by the shop; this sends nothing.
    void LogUpgrade(const std::string& /*upgradeId*/, int /*level*/) {}

    // Game-analytics events: these do not wait for Initialize (the recorder still keeps nothing before it).
    void SendProgressionEvent(ProgressionStatus status, const std::string& progression1,
                              const std::string& progression2, const std::string& progression3);
    void SendProgressionEvent(ProgressionStatus status, const std::string& progression1,
                              const std::string& progression2, const std::string& progression3, int score);
    void SendDesignEvent(const std::string& eventName);
    void SendDesignEvent(const std::string& eventName, float value);

    const std::string& UserId() const { return _userId; }
    GameAnalyticsBackend& Game() { return _game; }
    CloudAnalyticsBackend& Cloud() { return _cloud; }
    AttributionBackend& Attribution() { return _attribution; }
    const AttributionBackend& Attribution() const { return _attribution; }
    // Everything recorded in this run, oldest first (for tests, scripts and the simulator).
    const std::vector<AnalyticsEvent>& Sent() const { return _recorder.Sent(); }

    // The iteration of a level text: 0 the first time, then one more each time, across runs (kept in the
    // store under the text itself).
    int NextIteration(const std::string& key);

private:
    Engine::PreferenceStore& Store() const;

    AnalyticsRecorder _recorder;
    GameAnalyticsBackend _game{_recorder};
    CloudAnalyticsBackend _cloud{_recorder};
    AttributionBackend _attribution;
    std::unique_ptr<AnalyticsFile> _file;
    Engine::PreferenceStore* _store = nullptr;
    bool _inited = false;
    std::string _userId = NoUser;
};

}  // namespace Zuzuvidi::Analytics
