#include "app/MomentReplayer.h"

#include "app/SimBoosters.h"
#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "level/Level.h"
#include "meta/debrief/LevelMomentLog.h"
#include "scenes/GameSession.h"
#include "scenes/views/ReplayMarker.h"

namespace Zuzuvidi::App {

MomentReplayer::MomentReplayer(GameSession& session, LevelTape& tape) : _session(session), _tape(tape) {}

MomentReplayer::~MomentReplayer() {
    Close();
}

Engine::World* MomentReplayer::ShowingWorld() {
    return _replay ? &_replay->World() : nullptr;
}

float MomentReplayer::ReplaySeconds() const {
    return _log != nullptr ? _log->Seconds() : 0.0f;
}

bool MomentReplayer::StartSession() {
    const LevelStart& start = _tape.Start();
    const SessionOptions& real = _session.Options();
    _clocks = std::make_unique<TapeClocks>(start.utcStart, start.utcOffset, true);
    SessionOptions options;
    options.content = _session.SharedContent();
    options.contentRoot = real.contentRoot;
    options.initialEntries = start.save;  // no data folder: the copy lives in memory and is never written
    options.seed = real.seed;
    options.screenWidth = start.screenWidth;
    options.screenHeight = start.screenHeight;
    options.debugKeys = real.debugKeys;  // the tape may hold the developer keys the level heard
    options.frameStep = real.frameStep;
    options.clock = &_clocks->wall;
    options.offline = real.offline;
    options.restaurant = start.restaurant;
    options.startScreen = real.startScreen;
    options.tutorials = real.tutorials;
    options.language = start.language;
    options.environment = real.environment;
    Engine::ContentErrors errors;
    _replay = GameSession::Create(options, errors);
    if (!_replay) {
        Engine::Log::Error("Replay: the level could not be played again: " + errors.ToString());
        return false;
    }
    Views::BuildReplayMarker(_replay->World().ProjectScene(), _replay->Content());
    SwitchOnBoosters(*_replay, start.boosters);
    // Last, so nothing set up above moves the clock or draws from the random source.
    _replay->World().RestoreFrameState(start.frame);
    _replay->LoadLevel(start.restaurant);
    _log = _replay->World().ActiveScene().FindObjectOfType<Debrief::LevelMomentLog>(true);
    _level = _replay->World().ActiveScene().FindObjectOfType<Level>(true);
    if (_log == nullptr || _level == nullptr) {
        Engine::Log::Error("Replay: the replayed level keeps no moments");
        return false;
    }
    _step = 0;
    _repeatsDone = 0;
    _owed = 0.0;
    return true;
}

bool MomentReplayer::NextFrame() {
    using Kind = Engine::TapeEntry::Kind;
    const auto& steps = _tape.Steps();
    for (; _step < steps.size(); ++_step) {
        const RecordedStep& step = steps[_step];
        if (step.entry.kind == Kind::Quit) {
            // The game was closed from the lose window: the replay has nothing after it.
            return false;
        }
        if (step.entry.kind != Kind::Frame) {
            FeedEntry(*_replay, step.entry);
            continue;
        }
        _clocks->Frame(step.entry.delta);
        _replay->World().Tick(step.entry.delta);
        if (++_repeatsDone >= step.repeat) {
            ++_step;
            _repeatsDone = 0;
        }
        return true;
    }
    return false;
}

bool MomentReplayer::Show(const Debrief::Moment& moment) {
    Close();
    if (!CanReplay()) {
        return false;
    }
    // The replay's log lines are the level's own once more; they would only repeat what was said.
    const Engine::ScopedStderrLevel quiet(Engine::LogLevel::Off);
    if (!StartSession()) {
        Close();
        return false;
    }
    const float from = moment.time - LeadSeconds;
    while (_log->Seconds() < from) {
        if (!NextFrame()) {
            Engine::Log::Error("Replay: the level's tape ended before its moment at " +
                               std::to_string(moment.time) + " s");
            Close();
            return false;
        }
    }
    _moment = moment.time;
    _until = moment.time + TailSeconds;
    _tape.HoldInput(true);
    return true;
}

bool MomentReplayer::Advance(double realSeconds) {
    if (!_replay) {
        return false;
    }
    const Engine::ScopedStderrLevel quiet(Engine::LogLevel::Off);
    _owed += realSeconds;
    // The recorded frames are played as the real ones come, so the moment runs at its own pace.
    while (!MomentShown()) {
        const auto delta = NextFrameDelta();
        if (!delta) {
            return false;
        }
        if (*delta > _owed) {
            return true;
        }
        _owed -= *delta;
        if (!NextFrame()) {
            return false;
        }
    }
    return false;
}

std::optional<double> MomentReplayer::NextFrameDelta() const {
    const auto& steps = _tape.Steps();
    for (std::size_t i = _step; i < steps.size(); ++i) {
        if (steps[i].entry.kind == Engine::TapeEntry::Kind::Frame) {
            return steps[i].entry.delta;
        }
    }
    return std::nullopt;
}

bool MomentReplayer::MomentShown() const {
    // A moment at the level's very end is over when the level is decided.
    return _log->Seconds() >= _until ||
           (_log->Seconds() >= _moment && _level->State() == LevelState::Finished);
}

void MomentReplayer::Close() {
    _log = nullptr;
    _level = nullptr;
    _replay.reset();
    _clocks.reset();
    _tape.HoldInput(false);
}

}  // namespace Zuzuvidi::App
