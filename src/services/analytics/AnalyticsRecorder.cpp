/*
 * Filters each event, stamps it with the UTC time and passes it to the sinks in the order they
 * were added, then stores it in the run's list.
 */
#include "services/analytics/AnalyticsRecorder.h"

#include <algorithm>

#include "engine/time/TimeText.h"
#include "engine/time/WallClock.h"

namespace Zuzuvidi::Analytics {

bool AnalyticsRecorder::Enabled(const std::string& backend) const {
    if (backend == GameBackendName) {
        return _switches.game;
    }
    if (backend == CloudBackendName) {
        return _switches.cloud;
    }
    if (backend == AttributionBackendName) {
        return _switches.attribution;
    }
    // Other names, such as the log back-end, have no switch.
    return true;
}

void AnalyticsRecorder::Record(AnalyticsEvent event) {
    if (!_allowed || !Enabled(event.backend)) {
        return;
    }
    if (!_sinks.empty()) {
        const std::string time = _clock ? Engine::FormatIso8601(_clock->UtcNow(), *_clock) : std::string();
        for (auto* sink : _sinks) {
            sink->Write(event, time);
        }
    }
    // Moved last, because the sinks above still read it.
    _sent.push_back(std::move(event));
}

void AnalyticsRecorder::RemoveSink(AnalyticsSink& sink) {
    // Sinks are plain pointers the recorder does not own, so remove one before destroying it.
    std::erase(_sinks, &sink);
}

void AnalyticsRecorder::Flush() {
    for (auto* sink : _sinks) {
        sink->Flush();
    }
}

}  // namespace Zuzuvidi::Analytics
