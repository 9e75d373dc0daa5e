// The window build against a bare SDL program, each as its own process on the same display, alternating so
// machine noise hits them alike:
// - ColdStart: from starting the process until it says it has presented its first frame of the map (through
//   the consent scene, the splash and the map's load, as a returning player starts it); the game's first
//   start (no art cache yet) and its second start (the cache the first one left). Each figure is the
//   median of the runs, so one run slowed by a busy machine does not move it.
// - IdleCpu: the CPU the game's map takes while nothing on it changes, against a bare loop that presents 60
//   frames a second.
// Needs a display; `make bench` runs this under a virtual one (Xvfb). ZZ_BENCH_BASELINE names another build
// of the game to measure in the same run (an older one, to compare before and after), started the same way.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

std::string Baseline() {
    const char* baseline = std::getenv("ZZ_BENCH_BASELINE");
    return baseline != nullptr ? baseline : "";
}

// Starts a program with its error output discarded and its standard output sent to outputFd (discarded when
// -1); -1 when it cannot start.
pid_t Start(const std::vector<std::string>& arguments, int outputFd = -1) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

bool Finish(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Seconds from starting the program until it writes a line starting with marker (it has shown its frame),
// not counting how long it takes to close; negative when it fails or never says so.
double SecondsToMarker(const std::vector<std::string>& arguments, const std::string& marker) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return -1.0;
    }
    const auto start = Clock::now();
    const pid_t pid = Start(arguments, pipeFds[1]);
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        return -1.0;
    }
    double seconds = -1.0;
    std::string output;
    char buffer[4096];
    ssize_t got = 0;
    while (seconds < 0.0 && (got = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, static_cast<std::size_t>(got));
        if (output.starts_with(marker) || output.find("\n" + marker) != std::string::npos) {
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    while (read(pipeFds[0], buffer, sizeof buffer) > 0) {
    }
    close(pipeFds[0]);
    return Finish(pid) ? seconds : -1.0;
}

double BareStart() {
    return SecondsToMarker({ZZ_BARE_PROGRAM, "once"}, "presented");
}

// User plus system CPU seconds of a running process (all its threads).
double CpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name (field 2) may hold spaces; the fields after its closing parenthesis are plain.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0.0;
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14 || index == 15) {
            ticks += std::stod(field);
        }
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// CPU use in percent of one core over a few seconds, after the program has settled; negative when it fails.
double IdleCpuPercent(const std::vector<std::string>& arguments) {
    const pid_t pid = Start(arguments);
    if (pid < 0) {
        return -1.0;
    }
    std::this_thread::sleep_for(std::chrono::seconds(3));  // start-up and first frames
    const double cpuBefore = CpuSeconds(pid);
    const auto wallBefore = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(4));
    const double cpu = CpuSeconds(pid) - cpuBefore;
    const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
    kill(pid, SIGTERM);  // SDL turns it into a quit request
    if (!Finish(pid)) {
        return -1.0;
    }
    return 100.0 * cpu / wall;
}

class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zz-bench-XXXXXX").string();
        _path = mkdtemp(pattern.data()) != nullptr ? pattern : "";
    }
    ~DataFolder() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

// A data folder where the player has made the consent choice (with this build of the game), so a start goes
// on to the map by itself; false when the scripted first start fails.
bool GiveConsent(const DataFolder& data, const std::string& program = ZZ_GAME_PROGRAM) {
    const std::string script = data.Path() + "/consent.zzs";
    std::ofstream(script) << "launch\ntap Accept\nwait scene == MapScene within 10\n";
    const pid_t pid = Start({program, "script", script, "--data-dir", data.Path()});
    return pid >= 0 && Finish(pid);
}

double GameStart(const std::string& program, const DataFolder& data) {
    return SecondsToMarker(
        {program, "play", "--seed", "1", "--data-dir", data.Path(), "--quit-in-scene", "MapScene"},
        "Zuzuvidi: showed");
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

void ColdStart(benchmark::State& state) {
    if (!HasDisplay()) {
        state.SkipWithError("no display (DISPLAY is unset); run under xvfb-run, as `make bench` does");
        return;
    }
    const std::string baseline = Baseline();
    std::vector<double> bare;
    std::vector<double> first;
    std::vector<double> second;
    std::vector<double> baselineFirst;
    std::vector<double> baselineSecond;
    for (auto _ : state) {
        const DataFolder data;
        const DataFolder baselineData;
        if (!GiveConsent(data) || (!baseline.empty() && !GiveConsent(baselineData, baseline))) {
            state.SkipWithError("the scripted consent on a fresh data folder failed");
            return;
        }
        // Each program's first start (no art cache yet), then its second.
        const double times[] = {
            BareStart(),
            GameStart(ZZ_GAME_PROGRAM, data),
            baseline.empty() ? 0.0 : GameStart(baseline, baselineData),
            GameStart(ZZ_GAME_PROGRAM, data),
            baseline.empty() ? 0.0 : GameStart(baseline, baselineData),
        };
        for (const double time : times) {
            if (time < 0.0) {
                state.SkipWithError("a program failed to start or exited with an error");
                return;
            }
        }
        bare.push_back(times[0]);
        first.push_back(times[1]);
        baselineFirst.push_back(times[2]);
        second.push_back(times[3]);
        baselineSecond.push_back(times[4]);
    }
    const double bareTime = Median(bare);
    state.counters["bare_s"] = bareTime;
    state.counters["first_s"] = Median(first);
    state.counters["second_s"] = Median(second);
    state.counters["first_ratio"] = Median(first) / bareTime;
    state.counters["second_ratio"] = Median(second) / bareTime;
    if (!baseline.empty()) {
        state.counters["baseline_first_s"] = Median(baselineFirst);
        state.counters["baseline_ratio"] = Median(baselineFirst) / bareTime;
        state.counters["baseline_second_s"] = Median(baselineSecond);
        state.counters["baseline_second_ratio"] = Median(baselineSecond) / bareTime;
    }
}
BENCHMARK(ColdStart)->Iterations(9)->Unit(benchmark::kMillisecond)->UseRealTime();

void IdleCpu(benchmark::State& state) {
    if (!HasDisplay()) {
        state.SkipWithError("no display (DISPLAY is unset); run under xvfb-run, as `make bench` does");
        return;
    }
    const std::string baseline = Baseline();
    for (auto _ : state) {
        const DataFolder data;
        if (!GiveConsent(data)) {
            state.SkipWithError("the scripted consent on a fresh data folder failed");
            return;
        }
        const double bare = IdleCpuPercent({ZZ_BARE_PROGRAM, "loop"});
        const double game =
            IdleCpuPercent({ZZ_GAME_PROGRAM, "play", "--seed", "1", "--data-dir", data.Path()});
        if (bare < 0.0 || game < 0.0) {
            state.SkipWithError("a program failed to start or exited with an error");
            return;
        }
        state.counters["bare_cpu_pct"] = bare;
        state.counters["map_cpu_pct"] = game;
        state.counters["ratio"] = game / bare;
        if (!baseline.empty()) {
            const DataFolder baselineData;
            if (!GiveConsent(baselineData, baseline)) {
                state.SkipWithError("the scripted consent on a fresh data folder failed");
                return;
            }
            const double before =
                IdleCpuPercent({baseline, "play", "--seed", "1", "--data-dir", baselineData.Path()});
            state.counters["baseline_cpu_pct"] = before;
            state.counters["baseline_ratio"] = before / bare;
        }
    }
}
BENCHMARK(IdleCpu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
