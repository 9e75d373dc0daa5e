#pragma once
// Plays a moment of the lost level again for the lose window's "show me": a new session on a copy of the
// level's start (the save as it was, in memory; the frame clock and random source where they stood; the
// boosters that were on), fed the level's tape fast and headless up to a few seconds before the moment,
// then at the pace of the real frames through it. The replay draws in place of the game while it shows
// (`ShowingWorld`); the game's own session is never touched, so closing the replay leaves the lose window,
// the save, the wallet and the analytics as they were.

#include <cstddef>
#include <memory>
#include <optional>

#include "app/LevelTape.h"
#include "app/TapeFeed.h"
#include "meta/debrief/MomentReplay.h"

namespace Engine {
class World;
}

namespace Zuzuvidi {
class Level;
}

namespace Zuzuvidi::Debrief {
class LevelMomentLog;
}

namespace Zuzuvidi::App {

class MomentReplayer : public Debrief::IMomentReplay {
public:
    // Seconds of the level shown before and after the moment's start.
    static constexpr float LeadSeconds = 3.0f;
    static constexpr float TailSeconds = 2.0f;

    // Binds itself in the session's project container as the lose window's replay.
    MomentReplayer(GameSession& session, LevelTape& tape);
    ~MomentReplayer() override;
    MomentReplayer(const MomentReplayer&) = delete;
    MomentReplayer& operator=(const MomentReplayer&) = delete;

    bool CanReplay() const override { return _tape.HasLevel(); }
    bool Show(const Debrief::Moment& moment) override;
    bool Advance(double realSeconds) override;
    void Close() override;
    bool Showing() const override { return _replay != nullptr; }

    // The replay's world while one shows (to draw in place of the game's), else null.
    Engine::World* ShowingWorld();
    // The replay's own session while one shows, else null.
    GameSession* ShowingSession() { return _replay.get(); }
    // The replayed level's second (game time while it plays); 0 when nothing shows.
    float ReplaySeconds() const;

private:
    bool StartSession();
    // Feeds the tape's next frame, with the taps and keys before it; false at the end of the tape.
    bool NextFrame();
    std::optional<double> NextFrameDelta() const;
    bool MomentShown() const;

    GameSession& _session;
    LevelTape& _tape;
    std::unique_ptr<TapeClocks> _clocks;
    std::unique_ptr<GameSession> _replay;
    Debrief::LevelMomentLog* _log = nullptr;
    Level* _level = nullptr;
    std::size_t _step = 0;
    long long _repeatsDone = 0;
    double _owed = 0.0;  // real seconds shown but not yet played
    float _moment = 0.0f;
    float _until = 0.0f;
};

}  // namespace Zuzuvidi::App
