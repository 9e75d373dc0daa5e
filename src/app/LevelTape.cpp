/*
 * Fills the tape from two sides: the session's level-building event snapshots the start and
 * empties the steps, then the world and the input send their entries to Record. Until a first
 * level has started, entries are only handed on to the next listener.
 */
#include "app/LevelTape.h"

#include "engine/Container.h"
#include "engine/input/Input.h"
#include "engine/time/WallClock.h"
#include "level/boosters/BoostHandler.h"
#include "scenes/GameSession.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::App {

LevelTape::LevelTape(GameSession& session, Engine::TapeListener* next, std::size_t maxSteps)
    : _session(session), _world(session.World()), _input(session.Input()), _next(next), _maxSteps(maxSteps) {
    _building = session.LevelSceneBuilding.Subscribe([this](int restaurant) { LevelBuilding(restaurant); });
    _world.SetTapeListener(this);
    _input.SetTapeListener(this);
}

LevelTape::~LevelTape() {
    // Both go back to the next listener, so a recording of the whole run still hears them once the
    // tape is gone.
    _world.SetTapeListener(_next);
    _input.SetTapeListener(_next);
}

void LevelTape::LevelBuilding(int restaurant) {
    Engine::Container& project = _world.ProjectContainer();
    const auto& clock = project.Get<const Engine::WallClock>();
    LevelStart start;
    start.restaurant = restaurant;
    start.frame = _world.SaveFrameState();
    start.save = _session.Store().Entries();
    start.boosters = project.Get<BoostHandler>().ActiveBoosters();
    start.screenWidth = static_cast<int>(_session.Screen().Width());
    start.screenHeight = static_cast<int>(_session.Screen().Height());
    start.language = _session.Localization().CurrentLanguage();
    start.utcStart = clock.UtcNow();
    start.utcOffset = clock.LocalUtcOffset();
    _start = std::move(start);
    _steps.clear();
    _overflowed = false;
    _inputHeld = false;
}

void LevelTape::Record(const Engine::TapeEntry& entry) {
    // Handed on before any filtering, so the next listener also gets what the tape drops.
    if (_next != nullptr) {
        _next->Record(entry);
    }
    using Kind = Engine::TapeEntry::Kind;
    const bool input = entry.kind == Kind::Press || entry.kind == Kind::Release || entry.kind == Kind::Move ||
                       entry.kind == Kind::Key;
    if (!_start || _overflowed || (input && _inputHeld)) {
        return;
    }
    // Equal frames in a row share one step: three of 0.02 become one with repeat 3. A kept tap
    // between them starts a new step.
    if (entry.kind == Kind::Frame && !_steps.empty() && _steps.back().entry.kind == Kind::Frame &&
        _steps.back().entry.delta == entry.delta) {
        ++_steps.back().repeat;
        return;
    }
    // Merging comes first, so a full tape can still count repeats.
    if (_steps.size() >= _maxSteps) {
        _overflowed = true;
        _steps.clear();
        _steps.shrink_to_fit();
        return;
    }
    _steps.push_back({entry, 1});
}

}  // namespace Zuzuvidi::App
