#include "app/ScreenshotCommand.h"

#include "app/ScreenshotShop.h"
#include "app/ShowMe.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>

#include "app/CommandLimits.h"
#include "app/LanguageArgument.h"
#include "app/NumberOptions.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Environment.h"
#include "engine/render/SceneDrawing.h"
#include "engine/sdl/SdlScreenshot.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Canvas.h"
#include "level/Level.h"
#include "level/MapHandOff.h"
#include "level/clients/Client.h"
#include "level/cooking/FoodSlot.h"
#include "meta/windows/RewardedAdErrorWindow.h"
#include "meta/windows/WindowQueries.h"
#include "progress/ProgressManager.h"
#include "scenes/GameSession.h"
#include "scenes/StartupScenes.h"
#include "scenes/bot/Bot.h"
#include "scenes/bot/ScreenPoints.h"
#include "services/ads/KorvaneAdsController.h"
#include "services/scenes/SceneLoader.h"
#include "services/scenes/SceneSource.h"

namespace Zuzuvidi::App {
namespace {
// Whether the moment asked for by --until has come.
bool MomentReached(Engine::World& world, const std::string& until) {
    auto& scene = world.ActiveScene();
    if (until == "result") {
        // The win or lose window, once it has faded in.
        const std::string top = UI::TopWindowName(scene);
        const auto* window = scene.FindObject(top);
        const auto* group = window != nullptr ? window->GetComponent<Engine::CanvasGroup>() : nullptr;
        return (top == "WinWindow" || top == "LoseWindow") && group != nullptr && group->Alpha() >= 1.0f;
    }
    // A dish well into burning (so its darkening and smoke show) beside a cooked one, with clients waiting.
    bool burning = false;
    bool cooked = false;
    for (auto* slot : scene.FindObjectsOfType<FoodSlot>()) {
        burning = burning || (slot->IsBurning() && slot->Progress() >= 0.5f);
        cooked = cooked || (!slot->isEmpty() && !slot->IsCooking() && !slot->IsBurning() && !slot->IsBurnt());
    }
    int waiting = 0;
    for (auto* client : scene.FindObjectsOfType<Client>()) {
        waiting += client->IsWaiting() ? 1 : 0;
    }
    return burning && cooked && waiting >= 2;
}
// A load that stays at one progress, so the loading screen can be drawn mid-way.
class HeldSceneLoad : public SceneLoadOperation {
public:
    explicit HeldSceneLoad(float percent) : _percent(percent) {}
    void Update() override {}
    float PercentComplete() const override { return _percent; }
    bool Failed() const override { return false; }
    const std::string& Error() const override { return _error; }
    std::int64_t DownloadedBytes() const override { return 0; }
    std::int64_t TotalBytes() const override { return 0; }

private:
    float _percent;
    std::string _error;
};

class HeldSceneSource : public ISceneSource {
public:
    explicit HeldSceneSource(float percent) : _percent(percent) {}
    std::unique_ptr<SceneLoadOperation> BeginLoad(const std::string&) override {
        return std::make_unique<HeldSceneLoad>(_percent);
    }

private:
    float _percent;
};

// The entries of the save in `folder`, read without a lock and without writing anything; none for a folder
// with no save yet. Nothing, with the reason, for a save that cannot be read.
std::optional<std::vector<Engine::PreferenceEntry>> ReadSave(const std::filesystem::path& folder,
                                                             std::string& error) {
    const Engine::SystemWallClock clock;
    const Engine::SqlitePreferenceStore store(folder, clock, Engine::SqlitePreferenceStore::Access::ReadOnly);
    if (store.NoSaveYet()) {
        return std::vector<Engine::PreferenceEntry>{};
    }
    if (!store.IsPersistent()) {
        error = "cannot read the save in " + folder.string() + ": " + store.OpenError();
        return std::nullopt;
    }
    return store.Entries();
}

bool KnownScene(const std::string& scene) {
    for (const char* known : {"level", "consent", "consent-settings", "splash", "map", "loading"}) {
        if (scene == known) {
            return true;
        }
    }
    return false;
}

// Opens a scene before the map as the player meets it: the consent window of a first start (its first or its
// settings page), or the splash.
void OpenStartupScene(GameSession& game, const std::string& scene) {
    if (scene == "splash") {
        game.World().LoadSceneNow(SplashScene);
        game.Tick();
        return;
    }
    game.Launch();
    game.Advance(0.2);
    if (scene == "consent-settings") {
        if (auto* settings = Bot::FindSceneObject(game.World(), "Settings")) {
            if (const auto point = Bot::ScreenPointOf(game.World(), *settings)) {
                game.Input().InjectTap(*point);
            }
        }
        game.Advance(0.2);
    }
}

// Starts the load of the next level from the map against a source that holds it at its progress.
void ShowLoading(GameSession& game, HeldSceneSource& held) {
    game.SetSceneSource(held);
    game.Loader().Load(game.LevelSceneName(game.Options().restaurant));
    game.Advance(0.2);
}

// "WIDTHxHEIGHT" with both sides in the range a frame may have; the message gives the whole range.
bool ParseScreenSize(const std::string& text, int& width, int& height, std::string& error) {
    const auto cross = text.find('x');
    std::int64_t w = 0;
    std::int64_t h = 0;
    std::string ignored;
    if (cross == std::string::npos || !ParseWholeNumber(text.substr(0, cross), 1, 1'000'000, w, ignored) ||
        !ParseWholeNumber(text.substr(cross + 1), 1, 1'000'000, h, ignored) ||
        !Engine::Sdl::OffscreenSizeAllowed(w, h)) {
        error = "must be WIDTHxHEIGHT in pixels (" + Engine::Sdl::OffscreenSizeRange() + "), got \"" +
                (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "\"";
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
// Seconds after the map opens when its panels are in place.
constexpr double MapSettleSeconds = 1.0;

// Starts the adverts as the consent step would and puts the asked-for screen up: a rewarded advert 3 s into
// its countdown, or the window shown when no advert can be had.
bool ShowAdScreen(GameSession& game, const std::string& screen) {
    if (screen == "no-ad-window") {
        auto* window = game.World().ActiveScene().GetContainer().TryGet<UI::RewardedAdErrorWindow>();
        if (window == nullptr) {
            std::cerr << "screenshot: the scene on screen has no no-advert window\n";
            return false;
        }
        window->Show();
        game.Advance(0.5);
        return true;
    }
    auto& ads = game.Ads();
    ads.Initialize();
    for (int frame = 0; frame < 60 * 60 && !ads.IsRewardedAdReady(); ++frame) {
        game.Tick();
    }
    if (!ads.IsRewardedAdReady()) {
        std::cerr << "screenshot: no rewarded advert loaded within a minute"
                  << (ads.StartProblem().empty() ? std::string() : " (" + ads.StartProblem() + ")") << "\n";
        return false;
    }
    ads.ShowRewarded([](bool) {});
    game.Advance(3.0);
    return true;
}

// Taps the lose window's "show me" of a moment, as a player would, and lets the replay run a second into it.
bool ShowMoment(GameSession& game, MomentReplayer& replayer, int moment) {
    const std::string button = "ShowMe" + std::to_string(moment);
    Engine::GameObject* object = Bot::FindSceneObject(game.World(), button);
    // The lose window opens a little after the level is decided.
    for (int frame = 0; frame < 5 * 60 && object != nullptr && !object->ActiveInHierarchy(); ++frame) {
        game.Tick();
    }
    game.Advance(0.5);  // and fades in
    const auto point = object != nullptr && object->ActiveInHierarchy()
                           ? Bot::ScreenPointOf(game.World(), *object)
                           : std::nullopt;
    if (!point || !game.Input().InjectTap(*point)) {
        std::cerr << "screenshot: --show-me: the lose window shows no moment " << moment
                  << " to replay (lose the level first: --bot, --at, --until result)\n";
        return false;
    }
    game.Tick();
    if (!replayer.Showing()) {
        std::cerr << "screenshot: --show-me: moment " << moment << " could not be replayed\n";
        return false;
    }
    game.Advance(MomentReplayer::LeadSeconds + 1.0);
    return true;
}

}  // namespace

int RunScreenshot(const ScreenshotOptions& options) {
    int width = 0;
    int height = 0;
    if (std::string error; !ParseScreenSize(options.size, width, height, error)) {
        std::cerr << "screenshot: --size " << error << "\n";
        return 2;
    }
    const bool map = options.scene == "map";
    if (!KnownScene(options.scene)) {
        std::cerr << "screenshot: unknown scene \"" << options.scene
                  << "\" (known: level, consent, consent-settings, splash, map, loading)\n";
        return 2;
    }
    if (options.progress < 0.0 || options.progress > 1.0) {
        std::cerr << "screenshot: --progress takes a fraction from 0 to 1 (got " << options.progress << ")\n";
        return 2;
    }
    if (!options.until.empty() && options.until != "burning" && options.until != "result") {
        std::cerr << "screenshot: --until takes burning or result (got \"" << options.until << "\")\n";
        return 2;
    }
    if (!options.ad.empty() && options.ad != "rewarded" && options.ad != "no-ad-window") {
        std::cerr << "screenshot: --ad takes rewarded or no-ad-window (got \"" << options.ad << "\")\n";
        return 2;
    }
    if (options.level < 0) {
        std::cerr << "screenshot: --level counts from 1 (got " << options.level << ")\n";
        return 2;
    }
    std::string languageError;
    const auto language = ParseLanguageArgument(options.language, {}, languageError);
    if (!language) {
        std::cerr << "screenshot: " << languageError << "\n";
        return 2;
    }
    SessionOptions session;
    session.language = *language;
    session.screenWidth = width;
    session.screenHeight = height;
    if (!options.dataDir.empty()) {
        // A picture of a player's game plays on a copy of their save in memory: setting the level it shows,
        // a purchase it makes or the time it plays must never reach the player's file.
        std::string readError;
        auto saved = ReadSave(options.dataDir, readError);
        if (!saved) {
            std::cerr << "screenshot: " << readError << "; nothing was drawn\n";
            return 1;
        }
        session.initialEntries = std::move(*saved);
    }
    session.contentRoot = options.contentRoot;
    session.seed = options.seed;
    session.restaurant = options.restaurant;
    session.tutorials = options.tutorial;
    Engine::ContentErrors errors;
    auto game = GameSession::Create(session, errors);
    if (!game) {
        std::cerr << errors.ToString();
        return 1;
    }
    // As in the window build: the lose window offers its moments again.
    ShowMe& showMe = InstallShowMe(*game);
    // Without --level, a save shows its own progress and a fresh player meets level 1.
    const int level = options.level > 0 ? options.level : (options.dataDir.empty() ? 1 : 0);
    if (level == 0) {
        // Keep the save's progress.
    } else if (options.restaurant == Level::AdventureRestaurant) {
        // The adventure's level is the one its run has reached.
        game->Progress().SetAdventure_0Level(level - 1);
    } else {
        game->Store().SetInt("LevelNum" + std::to_string(options.restaurant), level - 1);
    }
    HeldSceneSource held(static_cast<float>(options.progress));
    if (map || options.scene == "loading") {
        // The map with the restaurant's next level at --level, once its panels have slid in.
        if (options.won) {
            game->World().ProjectContainer().Get<MapHandOff>() = MapHandOff{options.restaurant, false, true};
        }
        game->LoadMap();
        game->Advance(std::max(options.at, MapSettleSeconds));
        if (map && (options.shop || !options.shopItem.empty())) {
            if (const std::string error =
                    OpenUpgradeShop(*game, options.restaurant, options.shopItem, options.shopBuy);
                !error.empty()) {
                std::cerr << "screenshot: --shop: " << error << "\n";
                return 2;
            }
        }
        if (!map) {
            ShowLoading(*game, held);
        }
    } else if (options.scene != "level") {
        OpenStartupScene(*game, options.scene);
    } else {
        game->Start();
        game->Advance(0.5);
    }
    std::optional<Bot::LevelBot> bot;
    if (!options.bot.empty()) {
        auto profile = Bot::ProfileNamed(options.bot);
        if (!profile) {
            std::cerr << "screenshot: unknown bot \"" << options.bot << "\"\n";
            return 2;
        }
        bot.emplace(*profile, options.seed);
    }
    if (options.at > 0.0 && options.scene == "level") {
        game->Input().InjectTap({static_cast<float>(session.screenWidth) / 2.0f,
                                 static_cast<float>(session.screenHeight) / 2.0f});
        game->Advance(0.1);
        if (bot) {
            bot->Attach(game->World());
        }
        // The bot plays this level only: once another scene loads, it stops.
        bool levelLeft = false;
        auto sceneChange =
            game->World().SceneLoaded.Subscribe([&levelLeft](Engine::Scene&) { levelLeft = true; });
        const auto frames = static_cast<long long>(options.at / session.frameStep);
        for (long long i = 0; i < frames; ++i) {
            if (!options.until.empty() && !levelLeft && MomentReached(game->World(), options.until)) {
                break;
            }
            if (bot && !levelLeft) {
                bot->Step(game->Input(), game->World().GetTime().RealtimeSinceStartup());
            }
            game->Tick();
        }
    }
    // Windows fade in over this.
    constexpr double WindowSettle = 0.5;
    if (options.back) {
        game->Input().InjectKeyDown(Engine::Key::Escape);
        game->Advance(WindowSettle);
    }
    for (const std::string& name : options.taps) {
        Engine::GameObject* object = Bot::FindSceneObject(game->World(), name);
        const auto point = object != nullptr ? Bot::ScreenPointOf(game->World(), *object) : std::nullopt;
        if (!point || !game->Input().InjectTap(*point)) {
            std::cerr << "screenshot: --tap: no object named \"" << name << "\" on the screen\n";
            return 2;
        }
        game->Advance(WindowSettle);
    }
    if (options.afterTaps > 0.0) {
        game->Advance(options.afterTaps);
    }
    if (!options.ad.empty() && !ShowAdScreen(*game, options.ad)) {
        return 1;
    }
    if (options.showMe > 0 && !ShowMoment(*game, showMe.Replayer(), options.showMe)) {
        return 2;
    }
    Engine::World& shown = showMe.WorldOnScreen();
    const Engine::Vector2 size{static_cast<float>(session.screenWidth),
                               static_cast<float>(session.screenHeight)};
    // Rasterised art is kept in the data folder's cache even when no save is used (it is no player data), but
    // only in a folder that exists: creating the player's folder is the game's business, with its
    // permissions.
    const std::filesystem::path dataDir = options.dataDir.empty()
                                              ? Engine::DefaultDataFolder(Engine::ProcessEnvironment())
                                              : std::filesystem::path(options.dataDir);
    Engine::Sdl::DrawerOptions drawer;
    if (!options.contentRoot.empty()) {
        drawer.artRoot = std::filesystem::path(options.contentRoot) / "art";
        drawer.fontsFolder = std::filesystem::path(options.contentRoot) / "fonts";
    }
    std::error_code folderError;
    if (!dataDir.empty() && std::filesystem::is_directory(dataDir, folderError)) {
        drawer.artCacheFolder = Engine::ArtCacheFolder(dataDir);
    }
    if (std::string error; !Engine::Sdl::SaveScreenshot(shown, Engine::CollectDrawList, size, options.out,
                                                        std::move(drawer), &error)) {
        std::cerr << "screenshot: " << error << "\n";
        return 1;
    }
    std::cout << "wrote " << options.out.string() << "\n";
    return 0;
}

void AddScreenshotCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand("screenshot", "Draw a scene state to a PNG file (no display needed)");
    auto options = std::make_shared<ScreenshotOptions>();
    command->add_option("--scene", options->scene,
                        "Scene to draw: level, map (the map with --level next), consent, consent-settings, "
                        "splash, loading (on its way from the map to the level, at --progress)");
    AddNumberOption(*command, "--progress", options->progress, 0.0, 1.0,
                    "How far the load shown by --scene loading has come (0 to 1)");
    AddWholeNumberOption(*command, "--restaurant", options->restaurant, 1, 4, "Restaurant number");
    AddWholeNumberOption(*command, "--level", options->level, 1, MaxLevelNumber,
                         "Level number, from 1 (default: the saved progress with --data-dir, else 1)");
    AddNumberOption(*command, "--at", options->at, 0.0, MaxScreenshotSeconds,
                    "Seconds of play after the start screen");
    command->add_option("--size", options->size, "WIDTHxHEIGHT in pixels");
    command->add_option("--out", options->out, "PNG file to write")->required();
    command->add_option("--data-dir", options->dataDir,
                        "Folder of the player's data (read only: the picture changes nothing in it)");
    command->add_option("--content", options->contentRoot, "Content folder (default: the shipped content)");
    AddWholeNumberOption(*command, "--seed", options->seed, 0, MaxSeed, "Seed of the run's random source");
    command->add_option("--bot", options->bot, "A bot plays during --at (perfect, good, casual)");
    command->add_option("--lang", options->language, "Language of the texts (English, German, Russian, ...)");
    command->add_option("--until", options->until, "Stop early at a moment: burning, result");
    command->add_flag("--won", options->won,
                      "With --scene map: the map as after a won level (its reward effects fly)");
    command->add_flag("--tutorial", options->tutorial,
                      "Run the tutorials as a player who has not completed them meets them");
    command->add_flag("--back", options->back, "Press the back key after the play (pauses a running level)");
    AddWholeNumberOption(*command, "--show-me", options->showMe, 1, 3,
                         "With the lose window open: replay its moment N and draw it a second into it");
    command->add_option("--tap", options->taps, "Tap an object by name or path after the play (repeatable)");
    AddNumberOption(*command, "--after-taps", options->afterTaps, 0.0, MaxScreenshotSeconds,
                    "Then let the game run this many seconds more (a purchase's icons in the air)");
    command->add_option("--ad", options->ad,
                        "Then put an advert screen up: rewarded (the overlay, 3 s in) or no-ad-window");
    command->add_flag("--shop", options->shop, "With --scene map: the upgrade shop of --restaurant, open");
    command->add_option("--shop-item", options->shopItem,
                        "With --scene map: that item's buy window over the shop");
    command->add_flag("--shop-buy", options->shopBuy,
                      "With --shop-item: buy it once first (an item on its way shows fast delivery)");
    command->callback([options, &exitCode] { exitCode = RunScreenshot(*options); });
}

}  // namespace Zuzuvidi::App
