// The simulator's speed. One frame of the restaurant-1 kitchen in its busiest state (the last regular level,
// every client position taken), and whole levels played by the good bot from the start tap to the judge's
// decision, reported as game seconds per wall-clock second: 1 is real time, and the simulator aims at 1000
// or more.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Log.h"
#include "engine/time/WallClock.h"
#include "level/clients/Client.h"
#include "level/clients/ClientsGroup.h"
#include "progress/ProgressManager.h"
#include "scenes/GameSession.h"
#include "scenes/bot/Bot.h"
#include "scenes/bot/LevelRun.h"

namespace {

using namespace Zuzuvidi;

const Engine::FakeWallClock& Clock() {
    static const Engine::FakeWallClock clock;
    return clock;
}

// The game's log lines are kept off the benchmark's output.
struct QuietLog {
    QuietLog() {
        Engine::Log::SetStderrLevel(
            static_cast<Engine::LogLevel>(static_cast<int>(Engine::LogLevel::Error) + 1));
    }
};

std::unique_ptr<GameSession> LevelSession(int levelNum, std::uint64_t seed) {
    static QuietLog quiet;
    SessionOptions options;
    options.seed = seed;
    options.clock = &Clock();
    Engine::ContentErrors errors;
    auto session = GameSession::Create(options, errors);
    if (!session) {
        return nullptr;
    }
    session->Store().SetInt(ProgressManager::LevelNum + std::string("1"), levelNum - 1);
    session->Start();
    return session;
}

int Waiting(GameSession& session) {
    auto* group = session.World().ActiveScene().FindObjectOfType<ClientsGroup>(true);
    int waiting = 0;
    for (const Client* client : group != nullptr ? group->Clients() : std::vector<Client*>{}) {
        waiting += client->IsWaiting() ? 1 : 0;
    }
    return waiting;
}

// Level 30 playing, with a client waiting at every position of the counter.
std::unique_ptr<GameSession> FullCounter() {
    auto session = LevelSession(30, 7);
    std::string error;
    if (!session || Bot::TapToPlay(*session, error) == nullptr) {
        return nullptr;
    }
    Bot::TickUntil(*session, 30.0, [&] { return Waiting(*session) >= 4; });
    return session;
}

void BM_Restaurant1KitchenFrameAllClientsWaiting(benchmark::State& state) {
    auto session = FullCounter();
    if (!session) {
        state.SkipWithError("the level did not start");
        return;
    }
    long long frames = 0;
    int setUps = 1;
    for (auto _ : state) {
        session->Tick();
        // Patience runs out after a while: a fresh counter keeps every position taken.
        if (++frames % 256 == 0 && Waiting(*session) < 4) {
            state.PauseTiming();
            session.reset();  // one session at a time: run-wide services register themselves
            session = FullCounter();
            ++setUps;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["counters_set_up"] = static_cast<double>(setUps);
    state.counters["waiting_at_end"] = Waiting(*session);
    state.counters["time_scale"] = session->World().GetTime().TimeScale();
}
BENCHMARK(BM_Restaurant1KitchenFrameAllClientsWaiting);

void BM_GoodBotWholeLevel(benchmark::State& state) {
    const int levelNum = static_cast<int>(state.range(0));
    double gameSeconds = 0.0;
    std::uint64_t seed = 1;
    int won = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = LevelSession(levelNum, seed);
        Bot::LevelBot bot(*Bot::ProfileNamed("good"), seed * 977 + 1);
        ++seed;
        state.ResumeTiming();
        const auto result = Bot::PlayLevel(*session, bot, Bot::RunLimits{});
        state.PauseTiming();
        gameSeconds += result.seconds;
        won += result.outcome == Bot::RunOutcome::Win ? 1 : 0;
        session.reset();
        state.ResumeTiming();
    }
    // Game seconds per wall-clock second of play: the multiple of real time.
    state.counters["x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s_per_level"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["won"] = static_cast<double>(won) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GoodBotWholeLevel)->Arg(1)->Arg(10)->Arg(20)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
