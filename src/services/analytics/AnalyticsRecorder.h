#pragma once
// Where the three back-ends hand their events: nothing is recorded until the player has answered the consent
// window (AllowRecording), and a back-end turned off in the settings records nothing. What is recorded goes
// to every sink (the analytics file of the data folder) and is kept for the run, oldest first, so tests,
// scripts and the simulator can read back what was sent.

#include <string>
#include <vector>

#include "services/analytics/AnalyticsEvent.h"

namespace Engine {
class WallClock;
}

namespace Zuzuvidi::Analytics {

struct BackendSwitches {
    bool game = true;
    bool cloud = true;
    bool attribution = true;
};

class AnalyticsRecorder {
public:
    void SetClock(const Engine::WallClock* clock) { _clock = clock; }
    void SetSwitches(BackendSwitches switches) { _switches = switches; }
    void AllowRecording() { _allowed = true; }
    bool RecordingAllowed() const { return _allowed; }

    void Record(AnalyticsEvent event);
    void AddSink(AnalyticsSink& sink) { _sinks.push_back(&sink); }
    void RemoveSink(AnalyticsSink& sink);
    void Flush();

    const std::vector<AnalyticsEvent>& Sent() const { return _sent; }

private:
    bool Enabled(const std::string& backend) const;

    const Engine::WallClock* _clock = nullptr;
    BackendSwitches _switches;
    bool _allowed = false;
    std::vector<AnalyticsSink*> _sinks;
    std::vector<AnalyticsEvent> _sent;
};

}  // namespace Zuzuvidi::Analytics
