#include "app/PlayCommand.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ctime>
#include <future>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>

#include "app/CommandLimits.h"
#include "app/LanguageArgument.h"
#include "app/NumberOptions.h"
#include "app/RecordedRun.h"
#include "app/ShowMe.h"
#include "engine/Log.h"
#include "engine/content/ContentLoader.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Environment.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/time/WallClock.h"
#include "scenes/GameContent.h"
#include "scenes/GameSession.h"
#include "scenes/StartScreenArt.h"
#if ZZ_HAVE_SDL
#include "engine/audio/AudioClipCatalogue.h"
#include "engine/render/SceneDrawing.h"
#include "engine/sdl/ArtPrefetch.h"
#include "engine/sdl/FirstFrameRun.h"
#include "engine/sdl/InputForwarder.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlMainLoop.h"
#include "engine/sdl/SdlThreads.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/Viewport.h"
#endif

namespace Zuzuvidi::App {
namespace {
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}
}  // namespace

int RunPlay(const PlayOptions& options) {
    std::string languageError;
    const auto language = ParseLanguageArgument(options.language, {}, languageError);
    if (!language) {
        std::cerr << "play: " << languageError << "\n";
        return 2;
    }
    if (!HasDisplay() && !options.headless) {
        std::cerr
            << "Zuzuvidi: no display found (DISPLAY and WAYLAND_DISPLAY are unset), so no window can open.\n"
               "  Play in a window: run `make play` from a desktop session, or under a virtual display:\n"
               "    xvfb-run -s '-screen 0 1280x720x24' build/release/src/app/zuzuvidi play\n"
               "  Run headless instead: `zuzuvidi sim --restaurant 1 --levels 1-3 --bot good` plays levels\n"
               "  with a bot, and `zuzuvidi screenshot --scene level --restaurant 1 --level 1 --size "
               "1280x720\n"
               "  --out level.png` draws one to a PNG file.\n";
        return 1;
    }
#if ZZ_HAVE_SDL
    std::filesystem::path dataDir = options.dataDir;
    if (dataDir.empty()) {
        dataDir = Engine::DefaultDataFolder(Engine::ProcessEnvironment());
    }
    std::string folderError;
    if (!Engine::EnsureDataFolder(dataDir, folderError)) {
        std::cerr << "play: cannot use the data folder " << dataDir << ": " << folderError << "\n";
        return 1;
    }
    SessionOptions sessionOptions;
    sessionOptions.dataDir = dataDir;
    sessionOptions.contentRoot = options.contentRoot;
    const std::filesystem::path contentRoot = options.contentRoot.empty()
                                                  ? Engine::ContentLoader::DefaultContentRoot()
                                                  : std::filesystem::path(options.contentRoot);
    sessionOptions.seed = options.seed != 0 ? options.seed : static_cast<std::uint64_t>(std::time(nullptr));
    sessionOptions.debugKeys = options.debugKeys;
    sessionOptions.tutorials = true;
    sessionOptions.language = *language;
    sessionOptions.offline = options.offline;
    // The advert cool-down runs on the machine's clock, also while the window is minimised.
    const Engine::SteadyMonotonicClock steadyClock;
    sessionOptions.realTime = &steadyClock;
    // A recorded run reads its clocks from the frames' time steps, which the recording keeps, so its replay
    // reads the same times.
    std::unique_ptr<TapeClocks> tapeClocks;
    if (!options.recordFile.empty()) {
        const Engine::SystemWallClock machine;
        tapeClocks = std::make_unique<TapeClocks>(machine.UtcNow(), machine.LocalUtcOffset(), true);
        sessionOptions.clock = &tapeClocks->wall;
        sessionOptions.realTime = &tapeClocks->realTime;
    }
    Engine::DesktopBrowserOpener browser;
    sessionOptions.browser = &browser;
    // The threads started below use SDL beside this one (the art, the sound device), so what SDL learns
    // once about the machine is learnt here first.
    Engine::Sdl::PrepareSdlForThreads();
    // Reading and checking the content takes as long as opening the window and its renderer, and needs
    // neither: it runs on a thread of its own meanwhile.
    struct LoadedContent {
        std::shared_ptr<const GameContent> content;
        Engine::ContentErrors errors;
    };
    // Once the content is read, the art of the first screen is known and starts being made too.
    Engine::Sdl::WindowOptions windowOptions;
    windowOptions.drawer.artRoot = contentRoot / "art";
    windowOptions.drawer.fontsFolder = contentRoot / "fonts";
    windowOptions.drawer.artCacheFolder = Engine::ArtCacheFolder(dataDir);
    auto prefetch = std::make_shared<Engine::Sdl::ArtPrefetch>(windowOptions.drawer.artRoot,
                                                               windowOptions.drawer.artCacheFolder);
    windowOptions.drawer.artPrefetch = prefetch;
    // The screen as the window opens at its usual size (another size only makes the prefetch miss).
    const Engine::Sdl::Viewport expectedScreen =
        Engine::Sdl::FitViewport(windowOptions.width, windowOptions.height);
    // The session can start as soon as the content is read; working out the first screen's art goes on
    // beside it (the content is read-only once loaded).
    std::promise<LoadedContent> contentRead;
    std::future<LoadedContent> contentLoad = contentRead.get_future();
    auto artListing = std::async(std::launch::async, [contentRoot, prefetch, expectedScreen, &contentRead] {
        LoadedContent loaded;
        try {
            loaded.content = GameContent::LoadShared(contentRoot, loaded.errors);
        } catch (...) {
            contentRead.set_exception(std::current_exception());
            return;
        }
        const std::shared_ptr<const GameContent> content = loaded.content;
        contentRead.set_value(std::move(loaded));
        if (content) {
            std::vector<Engine::Sdl::ArtPrefetch::Request> requests;
            const Engine::Vector2 screen{static_cast<float>(expectedScreen.width),
                                         static_cast<float>(expectedScreen.height)};
            for (StartScreenImage& image : StartScreenArt(*content, screen)) {
                requests.push_back({std::move(image.sprite), image.width, image.height});
            }
            prefetch->Start(std::move(requests));
        }
    });
    // So does creating the save file on a first start, which waits for the disk several times. An existing
    // file is left to the session, which opens it as always (and reports one it had to move aside).
    auto saveCreation = std::async(std::launch::async, [dataDir] {
        if (!std::filesystem::exists(dataDir / Engine::SqlitePreferenceStore::FileName)) {
            const Engine::SystemWallClock clock;
            const Engine::SqlitePreferenceStore created(dataDir, clock);
        }
    });
    // The sound device opens on its own thread while the window does (the window starts SDL's video first,
    // which it needs).
    std::unique_ptr<Engine::Sdl::SdlAudio> audio;
    windowOptions.videoStarted = [&] {
        audio = std::make_unique<Engine::Sdl::SdlAudio>(contentRoot / "audio");
    };
    // Opening the window's renderer takes most of the window's start and needs none of the game: the
    // session starts on a thread of its own meanwhile, runs the frames up to the first one the window
    // shows and makes that frame's art and text, so the renderer only has textures to make and a frame
    // to draw once it is there.
    struct OpenedWindow {
        Engine::Vector2 screen;
        Engine::Sdl::SdlDrawer* drawer = nullptr;
    };
    std::promise<std::optional<OpenedWindow>> windowOpened;
    bool windowOpenedSet = false;
    windowOptions.windowOpened = [&](Engine::Vector2 screen, Engine::Sdl::SdlDrawer& drawer) {
        windowOpened.set_value(OpenedWindow{screen, &drawer});
        windowOpenedSet = true;
    };
    Engine::AudioClipCatalogue clips;
    // Once the loop exists, reaching the scene asked for makes the next frame shown the last.
    struct QuitInScene {
        Engine::Sdl::SdlMainLoop* loop = nullptr;
        bool reached = false;
    } quitInScene;
    struct Started {
        int status = 0;
        std::string error;
        std::unique_ptr<GameSession> session;
        std::unique_ptr<SessionRecorder> recorder;
        ShowMe* showMe = nullptr;
        std::unique_ptr<Engine::Sdl::FirstFrameRun> firstFrames;
        Engine::Subscription quitInScene;
    };
    auto start = std::async(std::launch::async, [&, windowReady = windowOpened.get_future()]() mutable {
        Started started;
        saveCreation.get();
        LoadedContent loaded = contentLoad.get();
        const std::optional<OpenedWindow> opened = windowReady.get();
        if (!opened) {
            return started;  // the window did not open; it says why
        }
        if (!loaded.content) {
            started.status = 1;
            started.error = "play: the game could not start:\n" + loaded.errors.ToString();
            return started;
        }
        Engine::Sdl::SdlAudio::FillClipCatalogue(clips, contentRoot / "audio");
        sessionOptions.audio = audio.get();
        sessionOptions.clips = &clips;
        sessionOptions.screenWidth = static_cast<int>(opened->screen.x);
        sessionOptions.screenHeight = static_cast<int>(opened->screen.y);
        sessionOptions.content = loaded.content;
        Engine::ContentErrors errors;
        started.session = GameSession::Create(sessionOptions, errors);
        if (!started.session) {
            started.status = 1;
            started.error = "play: the game could not start:\n" + errors.ToString();
            return started;
        }
        GameSession& session = *started.session;
        if (audio) {
            session.World().AddFrameSystem(*audio);  // starts what the first frames play once it can
        }
        if (tapeClocks) {
            started.recorder = std::make_unique<SessionRecorder>(
                session, options.recordFile, StartOf(session, 0, tapeClocks->wall, true), tapeClocks.get());
            if (!started.recorder->Ok()) {
                started.status = 1;
                started.error = "play: --record: " + options.recordFile + " cannot be written\n";
                return started;
            }
        }
        if (!options.quitInScene.empty() && !session.World().HasScene(options.quitInScene)) {
            started.status = 2;
            started.error = "play: --quit-in-scene: the game has no scene \"" + options.quitInScene + "\"\n";
            return started;
        }
        if (!options.quitInScene.empty()) {
            started.quitInScene = session.World().SceneLoaded.Subscribe([&](Engine::Scene& scene) {
                if (scene.Name() != options.quitInScene) {
                    return;
                }
                if (quitInScene.loop != nullptr) {
                    quitInScene.loop->SetQuitAfterFrames(
                        static_cast<int>(quitInScene.loop->PresentedFrames()) + 1);
                } else {
                    quitInScene.reached = true;
                }
            });
        }
        // Every level is kept from its start, so the lose window can show its moments again; while it
        // does, the window draws the replay in place of the game.
        started.showMe = &InstallShowMe(session, started.recorder.get());
        // The first scene: the consent step on the first start, then the splash and the map.
        session.Launch();
        ShowMe* showMe = started.showMe;
        started.firstFrames = std::make_unique<Engine::Sdl::FirstFrameRun>(
            session.World(),
            [showMe](Engine::World&, Engine::Vector2 size, Engine::DrawList& list) {
                Engine::CollectDrawList(showMe->WorldOnScreen(), size, list);
            },
            opened->screen);
        started.firstFrames->Run();
        if (started.firstFrames->Stopped()) {
            opened->drawer->Stage(started.firstFrames->List(), opened->screen);
        }
        return started;
    });
    Engine::Sdl::SdlWindow window(std::move(windowOptions));
    if (!windowOpenedSet) {
        windowOpened.set_value(std::nullopt);
    }
    Started started = start.get();
    if (!window.Ok()) {
        std::cerr << "play: the window could not open: " << window.Error() << "\n";
        return 1;
    }
    if (started.status != 0) {
        std::cerr << started.error;
        return started.status;
    }
    GameSession& session = *started.session;
    if (!session.StartupNotice().empty()) {
        std::cerr << session.StartupNotice() << "\n";
    }
    std::cout << "Zuzuvidi: playing; your progress is saved in " << dataDir.string() << "\n";
    if (started.recorder) {
        std::cout << "Zuzuvidi: recording the run in " << options.recordFile << "\n";
    }
    ShowMe& showMe = *started.showMe;
    Engine::Sdl::InputForwarder forwarder(session.Input());
    Engine::Sdl::SdlMainLoop loop(
        session.World(), window,
        [&showMe](Engine::World&, Engine::Vector2 size, Engine::DrawList& list) {
            Engine::CollectDrawList(showMe.WorldOnScreen(), size, list);
        },
        &forwarder);
    loop.SetQuitAfterFrames(options.quitAfterFrames);
    quitInScene.loop = &loop;
    if (quitInScene.reached) {
        loop.SetQuitAfterFrames(1);
    }
    // The frame the start stopped at is shown first.
    loop.ContinueFrom(*started.firstFrames);
    const int status = loop.Run();
    showMe.Tape().SetNext(nullptr);
    started.recorder.reset();  // its end line, while the session is still there
    if (options.quitAfterFrames > 0 || !options.quitInScene.empty()) {
        // Said before the session closes, so a timed start can stop its clock here.
        std::cout << "Zuzuvidi: showed " << loop.PresentedFrames() << " frames" << std::endl;
    }
    return status;
#else
    std::cerr << "play: this build has no window backend; use `zuzuvidi sim` to play headless.\n";
    return 1;
#endif
}

void AddPlayCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand("play", "Start the game in a window (the default)");
    auto options = std::make_shared<PlayOptions>();
    command->add_option("--data-dir", options->dataDir, "Folder of the player's data");
    command->add_option("--content", options->contentRoot, "Content folder (default: the shipped content)");
    AddWholeNumberOption(*command, "--seed", options->seed, 0, MaxSeed,
                         "Seed of the run's random source (0: from the clock)");
    command->add_flag("--debug-keys", options->debugKeys, "W wins, L loses, T speeds time up");
    AddWholeNumberOption(*command, "--quit-after-frames", options->quitAfterFrames, 0,
                         std::numeric_limits<int>::max(),
                         "Quit after this many frames were shown (smoke runs, start-up timing)");
    command->add_option("--lang", options->language, "Language to play in (English, German, Russian, ...)");
    command->add_flag("--offline", options->offline,
                      "Play as without a connection: no advert loads, reward buttons say so");
    command->add_option("--record", options->recordFile,
                        "Record the run (the taps and their times) to this file, for `zuzuvidi replay`");
    command->add_option("--quit-in-scene", options->quitInScene,
                        "Quit after the first frame shown in this scene (start-up timing: MapScene)");
    command->callback([options, &exitCode] { exitCode = RunPlay(*options); });
}

}  // namespace Zuzuvidi::App
