#pragma once
// The level on screen, kept from its start so it can be played again: how it started (where the frame
// clock and the random source stood, the save, the pre-game boosters switched on, the screen, the language
// and the clock) and everything that reached the world since, frame by frame. One level at a time, in
// memory: a new level scene starts a new tape, and a level longer than the bound is not kept at all (its
// moments then offer no replay rather than a replay that stops short).

#include <cstddef>
#include <optional>
#include <vector>

#include "app/Recording.h"
#include "common/Enums.h"
#include "engine/Event.h"
#include "engine/World.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/DateTime.h"

namespace Engine {
class Input;
}

namespace Zuzuvidi {
class GameSession;
}

namespace Zuzuvidi::App {

struct LevelStart {
    int restaurant = 1;
    Engine::World::FrameState frame;
    std::vector<Engine::PreferenceEntry> save;
    std::vector<Boosters> boosters;
    int screenWidth = 0;
    int screenHeight = 0;
    Engine::SystemLanguage language = Engine::SystemLanguage::Unknown;
    Engine::DateTime utcStart;
    Engine::TimeSpan utcOffset;
};

class LevelTape : public Engine::TapeListener {
public:
    // Steps kept at most: over an hour of frames at 60 a second with taps, a few megabytes.
    static constexpr std::size_t MaxSteps = std::size_t{1} << 18;

    // Listens to the session's world and input from now on, and hands every entry on to `next` (a
    // recording of the whole run) when there is one.
    explicit LevelTape(GameSession& session, Engine::TapeListener* next = nullptr,
                       std::size_t maxSteps = MaxSteps);
    ~LevelTape() override;
    LevelTape(const LevelTape&) = delete;
    LevelTape& operator=(const LevelTape&) = delete;

    void Record(const Engine::TapeEntry& entry) override;

    // Whether the level on screen is kept whole from its start.
    bool HasLevel() const { return _start.has_value() && !_overflowed; }
    const LevelStart& Start() const { return *_start; }
    const std::vector<RecordedStep>& Steps() const { return _steps; }
    // Where every entry is handed on from now on (null: nowhere).
    void SetNext(Engine::TapeListener* next) { _next = next; }
    // While held, taps and keys are not kept: they reach a window over the level, never the level itself.
    void HoldInput(bool held) { _inputHeld = held; }

private:
    void LevelBuilding(int restaurant);

    GameSession& _session;
    // Kept apart from the session: the tape may end while the session's world is being taken down.
    Engine::World& _world;
    Engine::Input& _input;
    Engine::TapeListener* _next;
    std::optional<LevelStart> _start;
    std::vector<RecordedStep> _steps;
    std::size_t _maxSteps;
    bool _overflowed = false;
    bool _inputHeld = false;
    Engine::Subscription _building;
};

}  // namespace Zuzuvidi::App
