/*
 * Ties a live game session to the recording format, in both directions. While recording, a
 * SessionRecorder listens to the session's world and input, passes their entries to a
 * RecordingWriter, and has a ResultCollector hand over each level as it is judged. For a replay,
 * StartReplay turns a parsed start into a new session on clocks of its own, Play feeds it the tape
 * step by step, and CompareWithRecording sets the new results against the recorded ones. Where
 * tape clocks are used, they move by a frame's time step before that frame is written or run.
 */
#include "app/RecordedRun.h"

#include <nlohmann/json.hpp>

#include "app/SaveCommand.h"
#include "app/ShowMe.h"
#include "engine/input/Input.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/store/PreferenceStore.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/LevelFlowEvents.h"
#include "level/outcome/WinLose.h"
#include "progress/ProgressManager.h"
#include "scenes/GameSession.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::App {

// The handlers capture `this`, so a collector must stay at one address: Replay holds it through a
// unique_ptr and SessionRecorder builds it in place. A level initialized before the collector
// exists is not watched.
ResultCollector::ResultCollector(GameSession& session, std::function<void(const RecordedResult&)> onResult)
    : _session(session), _onResult(std::move(onResult)) {
    _levelStarted =
        session.World().ProjectContainer().Get<LevelFlowEvents>().LevelInitializeHandlerArgs.Subscribe(
            [this](Level& level) { Watch(level); });
}

void ResultCollector::Watch(Level& level) {
    auto& events = level.GetScene().GetContainer().Get<LevelEvents>();
    Level* watched = &level;
    // Assigning `_judged` puts this level's subscription in the place of the previous level's, so
    // one level is watched at a time.
    _judged = events.WinLoseHandler.Subscribe([this, watched](bool isWin) {
        RecordedResult result;
        result.restaurant = watched->Restaraunt();
        // LevelNum counts from 0 and the recording from 1: LevelNum 2 becomes level 3. The parser
        // refuses a level below 1.
        result.level = watched->LevelNum() + 1;
        result.outcome = isWin ? "win" : "lose";
        result.money = watched->Money();
        result.target = watched->Config().LevelTarget();
        // Without a WinLose object in the scene the goal keeps its default of 0.
        if (const auto* judge = watched->GetScene().FindObjectOfType<WinLose>(true)) {
            result.goal = judge->CurrentGoalCount();
        }
        _results.push_back(result);
        if (_onResult) {
            _onResult(result);
        }
    });
}

// Reads the wallet at the moment of the call, so the session must still be alive and have played
// its last step.
RecordedEnd ResultCollector::End() const {
    ProgressManager& progress = _session.Progress();
    return RecordedEnd{progress.GetResources(Resource::Glimbleberry), progress.GetResources(Resource::Sugar),
                       progress.GetLives()};
}

// The clock and the store are read as they stand at the call, so the start has to be taken before
// the session plays on. The language is the one in use, not the one the options asked for.
RecordingStart StartOf(GameSession& session, int level, const Engine::WallClock& clock, bool clockMoves) {
    RecordingStart start;
    const SessionOptions& options = session.Options();
    start.seed = options.seed;
    start.screenWidth = options.screenWidth;
    start.screenHeight = options.screenHeight;
    // The parser takes this as a single word, and StartReplay turns it back with
    // ParseSystemLanguage.
    start.language = std::string(Engine::SystemLanguageName(session.Localization().CurrentLanguage()));
    start.offline = options.offline;
    start.utcStart = clock.UtcNow();
    start.utcOffset = clock.LocalUtcOffset();
    start.clockMoves = clockMoves;
    start.level = level;
    start.restaurant = options.restaurant;
    // One line in the recording: the document as `save export` writes it, without its line breaks.
    start.save = nlohmann::ordered_json::parse(SaveToJson(session.Store().Entries())).dump();
    return start;
}

// The writer puts the start into the file in the initializer list, before either listener is
// attached, so no tape line can come ahead of it. World and input report to the same object, which
// keeps their entries in one order.
SessionRecorder::SessionRecorder(GameSession& session, const std::filesystem::path& file,
                                 const RecordingStart& start, TapeClocks* clocks)
    : _session(session), _writer(file, start), _clocks(clocks) {
    _results.emplace(session, [this](const RecordedResult& result) { _writer.Result(result); });
    session.World().SetTapeListener(this);
    session.Input().SetTapeListener(this);
}

// Detaching comes first, so no entry can follow the end line. The session is used here and must
// outlive the recorder.
SessionRecorder::~SessionRecorder() {
    _session.World().SetTapeListener(nullptr);
    _session.Input().SetTapeListener(nullptr);
    _writer.End(_results->End());
}

void SessionRecorder::Record(const Engine::TapeEntry& entry) {
    // The clocks move before the frame runs, in the recording as in its replay.
    if (entry.kind == Engine::TapeEntry::Kind::Frame && _clocks != nullptr) {
        _clocks->Frame(entry.delta);
    }
    _writer.Record(entry);
}

bool Replay::Play(const RecordedStep& step) {
    const Engine::TapeEntry& entry = step.entry;
    if (entry.kind == Engine::TapeEntry::Kind::Frame) {
        // A step of 120 frames moves the clocks and ticks the world 120 times in turn. Quitting is
        // checked before each tick, so a quit in the middle of a run leaves the rest of it
        // unplayed.
        for (long long i = 0; i < step.repeat && !session->World().QuitRequested(); ++i) {
            clocks->Frame(entry.delta);
            session->World().Tick(entry.delta);
        }
    } else {
        FeedEntry(*session, entry);
    }
    return !session->World().QuitRequested();
}

std::optional<Replay> StartReplay(const Recording& recording, const std::string& contentRoot,
                                  std::string& error) {
    const RecordingStart& start = recording.start;
    Replay replay;
    // The clocks come first because reading the save and creating the session both use them. They
    // live on the heap, so the pointers given to the options stay valid when the Replay is moved
    // out, and as Replay's first member they are destroyed after the session.
    replay.clocks = std::make_unique<TapeClocks>(start.utcStart, start.utcOffset, start.clockMoves);
    Engine::ContentErrors saveErrors("Recording");
    const auto entries =
        SaveFromJson(start.save, "the recording's save", replay.clocks->wall, SaveLimits{}, saveErrors);
    if (!entries) {
        error = "its save cannot be read:\n" + saveErrors.ToString();
        return std::nullopt;
    }
    const auto language = Engine::ParseSystemLanguage(start.language);
    if (!language) {
        error = "its language \"" + start.language + "\" is not one this game knows";
        return std::nullopt;
    }
    SessionOptions options;
    options.contentRoot = contentRoot;
    options.seed = start.seed;
    options.screenWidth = start.screenWidth;
    options.screenHeight = start.screenHeight;
    options.language = *language;
    options.offline = start.offline;
    options.restaurant = start.restaurant;
    // Recordings come from the window build and the simulator, whose players meet the tutorials.
    options.tutorials = true;
    options.clock = &replay.clocks->wall;
    options.realTime = &replay.clocks->realTime;
    options.initialEntries = *entries;
    Engine::ContentErrors errors;
    replay.session = GameSession::Create(options, errors);
    if (!replay.session) {
        error = "the game could not start:\n" + errors.ToString();
        return std::nullopt;
    }
    // Subscribed before the session is launched or started, so the first level's initialization is
    // heard.
    replay.results = std::make_unique<ResultCollector>(*replay.session);
    replay.showMe = &InstallShowMe(*replay.session);
    // The level a direct start plays is in the save, as the recording's run had set it.
    if (start.level == 0) {
        replay.session->Launch();
    } else {
        replay.session->Start();
    }
    return replay;
}

// Results are matched by position: with three recorded and two replayed, index 2 is reported as
// never reached. One extra result early on therefore shifts all later pairs.
std::vector<std::string> CompareWithRecording(const Recording& recording, const ResultCollector& replayed) {
    std::vector<std::string> differences;
    const auto& recorded = recording.results;
    const auto& results = replayed.Results();
    for (std::size_t i = 0; i < std::max(recorded.size(), results.size()); ++i) {
        if (i >= results.size()) {
            differences.push_back("recorded " + Describe(recorded[i]) + "; the replay never got there");
        } else if (i >= recorded.size()) {
            differences.push_back("the replay decided " + Describe(results[i]) +
                                  ", which the recording lacks");
        } else if (!(recorded[i] == results[i])) {
            differences.push_back("recorded " + Describe(recorded[i]) + "; replayed " + Describe(results[i]));
        }
    }
    // A recording without an end line, as a run that was cut off leaves, is compared by its
    // results alone.
    if (recording.end && !(*recording.end == replayed.End())) {
        differences.push_back("the recording ended with " + Describe(*recording.end) + "; the replay with " +
                              Describe(replayed.End()));
    }
    return differences;
}

}  // namespace Zuzuvidi::App
