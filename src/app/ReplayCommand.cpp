/*
 * Plays a recorded game again on a new session and reports whether it ends as the recording says.
 * RunReplay reads and parses the file, starts the replay, feeds it the tape step by step, prints
 * the results and then compares them with the recorded ones. The tape goes either straight to
 * Replay::Play or, in a build with SDL, through a window loop that runs the frames one by one in
 * real time. Both ways fill the same results object, so the comparison at the end does not depend
 * on which was taken.
 */
#include "app/ReplayCommand.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "app/RecordedRun.h"
#include "app/Recording.h"
#include "app/ShowMe.h"
#include "engine/Log.h"
#include "engine/content/ContentLoader.h"
#include "scenes/GameSession.h"
#if ZZ_HAVE_SDL
#include "engine/render/SceneDrawing.h"
#include "engine/sdl/SdlMainLoop.h"
#include "engine/sdl/SdlWindow.h"
#endif

namespace Zuzuvidi::App {
namespace {

// The largest recording read: a day of frames folds into a few lines, taps take one each.
constexpr std::uintmax_t MaxRecordingBytes = 256u << 20;

std::optional<Recording> ReadRecording(const std::filesystem::path& file, std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        err << "replay: " << file.string() << " is not a file that can be read\n";
        return std::nullopt;
    }
    // The limit is 256 * 1,048,576 = 268,435,456 bytes, tested before the whole file is copied
    // into memory. A size that cannot be determined comes back as the largest value of the type,
    // so it is refused here too.
    if (std::filesystem::file_size(file, ec) > MaxRecordingBytes) {
        err << "replay: " << file.string() << " is larger than the " << MaxRecordingBytes
            << " bytes a recording may have\n";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        err << "replay: " << file.string() << " could not be read\n";
        return std::nullopt;
    }
    Engine::ContentErrors errors("Recording");
    auto recording = ParseRecording(text.str(), file.string(), errors);
    if (!recording) {
        err << errors.ToString() << "replay: " << file.string() << " cannot be played\n";
    }
    return recording;
}

// Feeds the tape to a window, at the pace it was recorded; closing the window stops the replay.
#if ZZ_HAVE_SDL
bool PlayInWindow(const Recording& recording, Replay& replay, const std::string& contentRoot,
                  std::ostream& err) {
    Engine::Sdl::WindowOptions windowOptions;
    const std::filesystem::path root = contentRoot.empty() ? Engine::ContentLoader::DefaultContentRoot()
                                                           : std::filesystem::path(contentRoot);
    windowOptions.drawer.artRoot = root / "art";
    windowOptions.drawer.fontsFolder = root / "fonts";
    Engine::Sdl::SdlWindow window(std::move(windowOptions));
    if (!window.Ok()) {
        err << "replay: the window could not open: " << window.Error() << "\n";
        return false;
    }
    // No input sink: the recording is the only player.
    ShowMe& showMe = *replay.showMe;
    Engine::Sdl::SdlMainLoop loop(
        replay.session->World(), window,
        [&showMe](Engine::World&, Engine::Vector2 size, Engine::DrawList& list) {
            // Draws what ShowMe has on screen, asked again at each draw, and not the world the
            // loop passes in.
            Engine::CollectDrawList(showMe.WorldOnScreen(), size, list);
        },
        nullptr);
    using Clock = std::chrono::steady_clock;
    // The deadline moves on by each frame's delta instead of sleeping a full delta every time, so
    // drawing time does not add up. With a delta of 0.020 s and 0.005 s of work the sleep is about
    // 0.015 s; after a slow frame sleep_until returns at once until the replay has caught up.
    Clock::time_point deadline = Clock::now();
    for (const auto& step : recording.tape) {
        if (step.entry.kind != Engine::TapeEntry::Kind::Frame) {
            // A refused step ends the tape but not the command: the function still returns true
            // and the results so far are compared.
            if (!replay.Play(step)) {
                break;
            }
            continue;
        }
        // One step can stand for many equal frames; each is run, drawn and paced separately here.
        for (long long i = 0; i < step.repeat; ++i) {
            replay.clocks->Frame(step.entry.delta);
            loop.RunFrame(step.entry.delta);
            if (replay.session->World().QuitRequested()) {
                return true;
            }
            deadline +=
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(step.entry.delta));
            std::this_thread::sleep_until(deadline);
        }
    }
    return true;
}
#endif

}  // namespace

int RunReplay(const ReplayOptions& options, std::ostream& out, std::ostream& err) {
    const auto recording = ReadRecording(options.file, err);
    if (!recording) {
        return 2;
    }
    // Lives until the function returns, so it covers starting, playing and comparing.
    Engine::ScopedStderrLevel quiet(Engine::LogLevel::Off);
    std::string error;
    auto replay = StartReplay(*recording, options.contentRoot, error);
    if (!replay) {
        err << "replay: " << options.file.string() << ": " << error << "\n";
        return 2;
    }
    if (options.window) {
#if ZZ_HAVE_SDL
        if (!PlayInWindow(*recording, *replay, options.contentRoot, err)) {
            return 2;
        }
#else
        err << "replay: this build has no window backend; replay headless without --window\n";
        return 2;
#endif
    } else {
        for (const auto& step : recording->tape) {
            // Frame steps are handed over whole, repeat count included, with no waiting between
            // them.
            if (!replay->Play(step)) {
                break;
            }
        }
    }
    // Printed before the comparison, so the results reached are also shown when the replay
    // differs.
    for (const auto& result : replay->results->Results()) {
        out << "replay: " << Describe(result) << "\n";
    }
    const auto differences = CompareWithRecording(*recording, *replay->results);
    if (!differences.empty()) {
        for (const auto& difference : differences) {
            err << "replay: differs: " << difference << "\n";
        }
        return 1;
    }
    out << "replay: the same as recorded (" << recording->results.size() << " levels decided"
        << (recording->end ? ", the same wallet at the end" : "") << ")\n";
    return 0;
}

void AddReplayCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand("replay", "Play a recording again and check it ends the same");
    // The options are bound to fields of this object and read when the command line is parsed,
    // after this function has returned. The callback's copy of the pointer keeps them alive;
    // exitCode is held by reference and must outlive the parsing.
    auto options = std::make_shared<ReplayOptions>();
    command->add_option("FILE", options->file, "A recording made by play --record or sim --record")
        ->required();
    command->add_option("--content", options->contentRoot, "Content folder (default: the shipped content)");
    command->add_flag("--window", options->window, "Show the replay in a window at the recorded pace");
    command->callback([options, &exitCode] { exitCode = RunReplay(*options, std::cout, std::cerr); });
}

}  // namespace Zuzuvidi::App
