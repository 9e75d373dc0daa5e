// The simulator from the command's point of view: `sim --levels 1-30 --bot good`, content loading, a fresh
// session for every level, the bot's play and the printed table, reported as game seconds per wall-clock
// second (1 is real time). bench_sim measures the parts (one frame, one level without its set-up).
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "app/SimCommand.h"

namespace {

// The game seconds of every row of the CSV the command printed (the last column).
double GameSeconds(const std::string& csv) {
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);  // header
    double seconds = 0.0;
    while (std::getline(lines, line)) {
        const auto comma = line.rfind(',');
        if (comma != std::string::npos) {
            seconds += std::stod(line.substr(comma + 1));
        }
    }
    return seconds;
}

void BM_SimCommandLevels1To30(benchmark::State& state) {
    Zuzuvidi::App::SimOptions options;
    options.levels = "1-30";
    options.bot = state.range(0) == 0 ? "good" : "perfect";
    options.format = "csv";
    double gameSeconds = 0.0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        options.seed = seed++;
        std::ostringstream out;
        std::ostringstream err;
        if (Zuzuvidi::App::RunSim(options, out, err) != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        gameSeconds += GameSeconds(out.str());
    }
    state.SetLabel(options.bot);
    // Game seconds per wall-clock second, everything included: the multiple of real time.
    state.counters["x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimCommandLevels1To30)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
