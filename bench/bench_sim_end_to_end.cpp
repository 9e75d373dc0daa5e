// The simulator from the command's point of view: `sim --levels 1-30 --bot good`, content loading, a fresh
// session for every level, the bot's play and the printed table, reported as game seconds per wall-clock
// second (1 is real time). In the process: the command run in this program; as a player waits: the program
// started for `sim --levels 1-30 --bot good --runs 10`, from its start to its exit (process start and the
// loading of its libraries included). bench_sim measures the parts (one frame, one level without its set-up).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "app/SimCommand.h"

extern char** environ;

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

#ifdef ZZ_GAME_PROGRAM
// Runs the program with these arguments and returns what it printed; false when it could not be started or
// did not exit with 0.
bool RunProgram(const std::vector<std::string>& arguments, std::string& output) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, arguments.front().c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return false;
    }
    std::array<char, 65536> buffer;
    ssize_t got = 0;
    while ((got = read(pipeFds[0], buffer.data(), buffer.size())) > 0) {
        output.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(pipeFds[0]);
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_SimProgramLevels1To30Runs10(benchmark::State& state) {
    double gameSeconds = 0.0;
    for (auto _ : state) {
        std::string csv;
        if (!RunProgram({ZZ_GAME_PROGRAM, "sim", "--levels", "1-30", "--bot", "good", "--seed", "1", "--runs",
                         "10", "--format", "csv"},
                        csv)) {
            state.SkipWithError("the program did not run the simulation");
            return;
        }
        gameSeconds += GameSeconds(csv);
    }
    state.counters["x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimProgramLevels1To30Runs10)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);
#endif

}  // namespace
