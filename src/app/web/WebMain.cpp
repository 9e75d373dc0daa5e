// The game in a web page. The page (cmake/web/shell.html) mounts the player's save folder from the browser's
// IndexedDB before this runs; the content comes preloaded at /content. The browser drives the frames: each
// animation frame handles the pending input and ticks the world by the real time since the last one.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <iostream>
#include <memory>

#include "app/web/WebGame.h"
#include "engine/ContentErrors.h"
#include "engine/Scene.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/SceneDrawing.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "scenes/GameContent.h"

using Zuzuvidi::Web::AimBot;
using Zuzuvidi::Web::WebGame;

namespace {

const std::filesystem::path ContentRoot = "/content";
const std::filesystem::path SaveFolder = "/save";
// A frame after the tab was hidden (the browser stops animation frames) counts as this long at most.
constexpr double LongestFrame = 0.25;

// The page's view in CSS pixels, which the game's window (the canvas) covers.
void PageSize(int& width, int& height) {
    width = std::max(1, EM_ASM_INT({ return window.innerWidth; }));
    height = std::max(1, EM_ASM_INT({ return window.innerHeight; }));
}

// Keeps the window the size of the page's view (a resized browser, a turned phone): SDL then sizes the
// canvas and tells the loop, which lays the game out again.
void FollowPageSize(WebGame& game) {
    int width = 0;
    int height = 0;
    PageSize(width, height);
    if (width != game.window->WindowWidth() || height != game.window->WindowHeight()) {
        game.window->Resize(width, height);
    }
}

void RunFrame(void* argument) {
    auto& game = *static_cast<WebGame*>(argument);
    const double now = emscripten_get_now();
    const double delta =
        game.lastFrameMs > 0.0 ? std::min((now - game.lastFrameMs) / 1000.0, LongestFrame) : 1.0 / 60.0;
    game.lastFrameMs = now;
    if (game.bot) {
        AimBot(game, game.session->World().GetTime().RealtimeSinceStartup());
    }
    FollowPageSize(game);
    game.loop->RunFrame(delta);
    if (game.timingFrames) {
        game.frameWorkMs.push_back(emscripten_get_now() - now);
    }
    if (!game.shownFirstFrame && game.loop->PresentedFrames() > 0) {
        game.shownFirstFrame = true;
        EM_ASM(if (Module.zzFirstFrame) Module.zzFirstFrame(););
    }
    if (!game.toldMapFrame && game.mapFrame >= 0 && game.loop->PresentedFrames() >= game.mapFrame) {
        game.toldMapFrame = true;
        EM_ASM(if (Module.zzMapFrame) Module.zzMapFrame(););
    }
}

// Tells the game at once when the page is hidden (another tab, the phone's home screen) or shown again,
// as the window build hears its window minimised and restored: a hidden page gets no animation frames, so
// the next frame would come too late (a closed tab never gets one).
void FollowPageVisibility(WebGame* page) {
    EM_ASM(
        {
            const game = $0;
            document.addEventListener(
                'visibilitychange', function() {
                    Module.ccall('zz_web_page_visible', null, [ 'number', 'number' ],
                                 [ game, document.hidden ? 0 : 1 ]);
                });
        },
        page);
}

int Fail(const std::string& message) {
    std::cerr << message << "\n";
    EM_ASM(
        {
            if (Module.zzFailed)
                Module.zzFailed(UTF8ToString($0));
        },
        message.c_str());
    return 1;
}

}  // namespace

// The page was hidden (visible 0) or shown again: the window's minimising and restoring, handled now.
extern "C" EMSCRIPTEN_KEEPALIVE void zz_web_page_visible(WebGame* game, int visible) {
    game->loop->SetMinimised(visible == 0);
}

// How the page's last write of the save to the browser's storage went: 0 written, 1 no room left (the
// browser's quota), 2 failed otherwise. The game shows a problem as it shows a save file it cannot write.
extern "C" EMSCRIPTEN_KEEPALIVE void zz_web_storage_written(WebGame* game, int outcome) {
    using Problem = Engine::PreferenceStore::SaveProblem;
    if (auto* store = dynamic_cast<Engine::SqlitePreferenceStore*>(&game->session->Store())) {
        store->SetCopyProblem(outcome == 0   ? Problem::None
                              : outcome == 1 ? Problem::DiskFull
                                             : Problem::Other);
    }
}

int main() {
    std::string folderError;
    if (!Engine::EnsureDataFolder(SaveFolder, folderError)) {
        return Fail("The save folder cannot be used: " + folderError);
    }
    auto game = std::make_unique<WebGame>();
    Zuzuvidi::SessionOptions options;
    options.dataDir = SaveFolder;
    options.contentRoot = ContentRoot;
    options.seed = static_cast<std::uint64_t>(std::time(nullptr));
    options.realTime = &game->steadyClock;
    // A first-time player meets the tutorials, as in the window build.
    options.tutorials = true;
    options.browser = &game->browser;
    // A page is left by closing its tab: the game cannot end itself there, so it never offers to.
    options.canQuit = false;

    Engine::Sdl::WindowOptions windowOptions;
    PageSize(windowOptions.width, windowOptions.height);
    windowOptions.drawer.artRoot = ContentRoot / "art";
    windowOptions.drawer.fontsFolder = ContentRoot / "fonts";
    // Rasterised art is kept in memory only: the browser's storage holds the save.
    windowOptions.drawer.artCacheFolder = "/tmp/art-cache";
    game->window = std::make_unique<Engine::Sdl::SdlWindow>(std::move(windowOptions));
    if (!game->window->Ok()) {
        return Fail("The game's window could not open: " + game->window->Error());
    }
    game->audio = std::make_unique<Engine::Sdl::SdlAudio>(ContentRoot / "audio");
    Engine::Sdl::SdlAudio::FillClipCatalogue(game->clips, ContentRoot / "audio");
    options.audio = game->audio.get();
    options.clips = &game->clips;
    options.screenWidth = static_cast<int>(game->window->ScreenSize().x);
    options.screenHeight = static_cast<int>(game->window->ScreenSize().y);

    Engine::ContentErrors errors;
    options.content = Zuzuvidi::GameContent::LoadShared(ContentRoot, errors);
    if (!options.content) {
        return Fail("The game could not start:\n" + errors.ToString());
    }
    game->session = Zuzuvidi::GameSession::Create(options, errors);
    if (!game->session) {
        return Fail("The game could not start:\n" + errors.ToString());
    }
    if (!game->session->StartupNotice().empty()) {
        std::cerr << game->session->StartupNotice() << "\n";
    }
    // Every level is kept from its start, so the lose window can show its moments again.
    game->showMe = &Zuzuvidi::App::InstallShowMe(*game->session);
    game->session->Launch();
    game->forwarder = std::make_unique<Engine::Sdl::InputForwarder>(game->session->Input());
    WebGame* drawn = game.get();
    game->loop = std::make_unique<Engine::Sdl::SdlMainLoop>(
        game->session->World(), *game->window,
        [drawn](Engine::World& world, Engine::Vector2 size, Engine::DrawList& list) {
            Engine::World& onScreen = drawn->showMe->WorldOnScreen();
            drawn->drewReplay = &onScreen != &world;
            Engine::CollectDrawList(onScreen, size, list);
        },
        game->forwarder.get());
    // The page owns the game from here on: main returns into the browser, which calls RunFrame on every
    // animation frame for as long as the page is open.
    WebGame* page = game.release();
    page->mapLoaded = page->session->World().SceneLoaded.Subscribe([page](Engine::Scene& scene) {
        if (scene.Name() == "MapScene" && page->mapFrame < 0) {
            page->mapFrame = page->loop->PresentedFrames() + 1;
        }
    });
    FollowPageVisibility(page);
    EM_ASM(
        {
            Module.zzGamePointer = $0;
            if (Module.zzGameStarted)
                Module.zzGameStarted();
        },
        page);
    emscripten_set_main_loop_arg(RunFrame, page, 0, 0);
    return 0;
}
