#pragma once
// Recording a game session and playing a recording back on a new one.
//
// While a run is recorded its clocks are the tape's: the wall clock and the real-time clock move by each
// frame's recorded time step (or the wall clock stands still, as the simulator's does), so a replay reads
// the very same times. A replay builds a session on the recorded start (seed, screen, language, the save as
// it was), feeds it the tape, and collects the results again; the run is the same when they match.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Recording.h"
#include "app/TapeFeed.h"
#include "engine/Event.h"
#include "engine/time/WallClock.h"

namespace Zuzuvidi {
class GameSession;
class Level;
}  // namespace Zuzuvidi

namespace Zuzuvidi::App {

// Collects what every level of a session ends with, as the judge decides it.
class ResultCollector {
public:
    explicit ResultCollector(GameSession& session, std::function<void(const RecordedResult&)> onResult = {});
    const std::vector<RecordedResult>& Results() const { return _results; }
    RecordedEnd End() const;

private:
    void Watch(Level& level);

    GameSession& _session;
    std::function<void(const RecordedResult&)> _onResult;
    std::vector<RecordedResult> _results;
    Engine::Subscription _levelStarted;
    Engine::Subscription _judged;
};

// The start of a session as a recording keeps it: its save as it is now, the clock's time; `level` 0 for a
// launch of the whole app, else the level loaded directly.
RecordingStart StartOf(GameSession& session, int level, const Engine::WallClock& clock, bool clockMoves);

// Records a session from now on into a file: its tape, its results and, when it is destroyed, its end.
// With `clocks`, they move with each frame recorded (the session runs on them).
class SessionRecorder : public Engine::TapeListener {
public:
    SessionRecorder(GameSession& session, const std::filesystem::path& file, const RecordingStart& start,
                    TapeClocks* clocks);
    ~SessionRecorder() override;
    bool Ok() const { return _writer.Ok(); }
    void Record(const Engine::TapeEntry& entry) override;

private:
    GameSession& _session;
    RecordingWriter _writer;
    TapeClocks* _clocks;
    std::optional<ResultCollector> _results;
};

// A replay: a new session on the recording's start, ready to be fed its tape.
class ShowMe;

struct Replay {
    std::unique_ptr<TapeClocks> clocks;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<ResultCollector> results;
    // The lose window's "show me", as the window build has it, so a recording that used it replays the same.
    ShowMe* showMe = nullptr;
    // Feeds one step (a frame runs the world that many times); false once the tape asked the app to quit.
    bool Play(const RecordedStep& step);
};

// Nothing, with the reason in `error`, when the session cannot start (content lacking the restaurant,
// a save the game refuses).
std::optional<Replay> StartReplay(const Recording& recording, const std::string& contentRoot,
                                  std::string& error);

// The differences between a replay and its recording, one line each; empty when they agree.
std::vector<std::string> CompareWithRecording(const Recording& recording, const ResultCollector& replayed);

}  // namespace Zuzuvidi::App
