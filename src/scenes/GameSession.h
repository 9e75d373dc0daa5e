#pragma once
// One run of the game, in a window or headless: the world with its screen and input, the player's store and
// clock, the checked content, the project-wide services, and the scenes (the map, and one level scene per
// restaurant, named by its configuration). The window build, the simulator, scripts, screenshots and
// tests all start the game through this.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/ContentErrors.h"
#include "engine/Event.h"
#include "engine/World.h"
#include "engine/content/ContentFrameLoading.h"
#include "engine/content/ContentLoader.h"
#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/BrowserOpener.h"
#include "engine/platform/Environment.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/settings/Settings.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/MonotonicClock.h"
#include "engine/time/WallClock.h"
#include "scenes/GameContent.h"
#include "services/analytics/PortalAnalyticsPage.h"

namespace Engine {
class AudioBackend;
class AudioClipCatalogue;
class AudioMixer;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi {

class AssistEffectHandler;
class ContentSceneSource;
class IMapSceneBuilder;
class KorvaneAdsController;
class LocalAdNetwork;
class ISceneSource;
class BoostHandler;
class LevelLoader;
class ProgressManager;
class ResourceStorage;
class SceneLoader;
namespace Profile {
class ProfileManager;
}
namespace Analytics {
class AnalyticsController;
}

struct SessionOptions {
    // The player's data folder; empty: an in-memory store (nothing is saved).
    std::filesystem::path dataDir;
    // What the in-memory store holds when the session starts (a replayed run's save); ignored with a data
    // folder.
    std::vector<Engine::PreferenceEntry> initialEntries;
    std::filesystem::path contentRoot;  // empty: the shipped content
    // Content already loaded and checked, shared read-only with other sessions (a simulator plays many
    // levels); null: loaded from contentRoot.
    std::shared_ptr<const GameContent> content;
    // Settings already read from this content and data folder and environment (a simulator starts a session
    // for every level it plays, all in a moment); empty: read when the session starts.
    std::optional<Engine::Settings> settings;
    std::uint64_t seed = 1;
    int screenWidth = 1280;
    int screenHeight = 720;
    bool debugKeys = false;
    // Fixed frame step of headless runs.
    double frameStep = 1.0 / 60.0;
    // A clock for tests; null: the system clock.
    const Engine::WallClock* clock = nullptr;
    // What the advert cool-down measures real time on (the window build's steady clock); null: the world's
    // real frame time, so headless runs repeat exactly.
    const Engine::MonotonicClock* realTime = nullptr;
    // The ad network reports no connection, whatever the settings say.
    bool offline = false;
    // Restaurant the map sends the player to (until the map exists).
    int restaurant = 1;
    // Show the start screen and wait for a tap (false: the level starts by itself).
    bool startScreen = true;
    // Tutorials run for a player who has not completed them (the window build, the simulator's players).
    // Off, the player is one who has seen them all: a scenario about anything else plays undisturbed.
    bool tutorials = false;
    // The sound device and the clip lengths (the window build's); null: silent.
    Engine::AudioBackend* audio = nullptr;
    const Engine::AudioClipCatalogue* clips = nullptr;
    // The language to play in; Unknown: the player's stored choice, else the device language.
    Engine::SystemLanguage language = Engine::SystemLanguage::Unknown;
    // Where the device language and the settings' overrides are read; empty: this process's environment.
    Engine::EnvironmentLookup environment;
    // Opens web pages (the window build's desktop browser); null: pages are only recorded.
    Engine::BrowserOpener* browser = nullptr;
    // The game may end itself (a window closes; a web page cannot): the map's back key offers to quit.
    bool canQuit = true;
};

class GameSession {
public:
    // Loads and checks the content and opens the store; nothing (and every error) when the content is broken
    // or a data folder was named whose store cannot be opened for writing (a "Save" error says why).
    static std::unique_ptr<GameSession> Create(const SessionOptions& options, Engine::ContentErrors& errors);
    // The one error Create gives for content that is sound but lacks the restaurant asked for.
    static std::string NoRestaurantRule(int restNum) {
        return "no restaurant " + std::to_string(restNum) + " in the content";
    }
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Engine::World& World() { return *_world; }
    Engine::Input& Input() { return *_input; }
    Engine::Screen& Screen() { return _screen; }
    const GameContent& Content() const { return *_content; }
    // The same content, to share with another session (a level played again beside this one).
    std::shared_ptr<const GameContent> SharedContent() const { return _content; }
    const Engine::Settings& GetSettings() const { return _settings; }
    Nixa::Localization::LocalizationManager& Localization() { return *_localization; }
    const SessionOptions& Options() const { return _options; }
    Engine::PreferenceStore& Store() { return *_store; }
    ProgressManager& Progress() { return *_progress; }
    SceneLoader& Loader() { return *_sceneLoader; }
    // Where the loader gets scenes from (a screenshot can hold a load at a given progress).
    void SetSceneSource(ISceneSource& source);
    Profile::ProfileManager& Profiles() { return *_profiles; }
    KorvaneAdsController& Ads() { return *_ads; }
    LocalAdNetwork& AdNetwork() { return *_adNetwork; }
    Analytics::AnalyticsController& GetAnalytics() { return *_analytics; }
    // A note for the player about stored data that could not be read (where the old copy was kept), if any;
    // the start screen shows the same text.
    const std::string& StartupNotice() const { return _startupNotice; }

    // Opens the game at its first scene: the consent step (its window on the first start only), the splash,
    // then the map.
    void Launch();
    // Loads the level scene of the session's restaurant at once, skipping the scenes before it (the
    // simulator, scripts' `start`, screenshots of a level).
    void Start();
    // Loads the map scene at once.
    void LoadMap();
    // Loads the level scene of a restaurant at once (its level number comes from the progress).
    void LoadLevel(int restNum);
    // Replaces what builds the map scene (the map game brings its own).
    void SetMapSceneBuilder(std::unique_ptr<IMapSceneBuilder> builder);
    void Tick() { _world->Tick(_options.frameStep); }
    void Advance(double seconds);

    // A restaurant's level scene is about to be built (the scene before it is gone): the moment a level's
    // start can be kept to play it again.
    Engine::Event<int> LevelSceneBuilding;

    // The level scene's name from the restaurant's configuration; empty for a restaurant the content lacks.
    std::string LevelSceneName(int restNum) const;

private:
    GameSession() = default;
    void BuildProjectContext();
    void BuildAds(Engine::Container& project);
    void BuildAnalytics();
    void RegisterScenes();
    void LoadSettings(const std::filesystem::path& contentRoot);
    Engine::EnvironmentLookup Environment() const;

    SessionOptions _options;
    std::shared_ptr<const GameContent> _content;
    Engine::Screen _screen;
    std::unique_ptr<Engine::WallClock> _ownClock;
    const Engine::WallClock* _clock = nullptr;
    std::unique_ptr<Engine::PreferenceStore> _store;
    std::unique_ptr<Engine::AudioMixer> _mixer;
    std::unique_ptr<Engine::AudioBackend> _silentAudio;
    std::unique_ptr<Engine::World> _world;
    std::unique_ptr<Engine::Input> _input;
    std::unique_ptr<Engine::ContentLoader> _contentLoader;
    std::unique_ptr<Engine::ContentFrameLoading> _contentLoading;
    std::unique_ptr<Engine::MonotonicClock> _frameRealTime;
    Engine::Settings _settings;
    Engine::RecordingBrowserOpener _recordingBrowser;
    Nixa::Localization::LocalizationManager* _localization = nullptr;
    ProgressManager* _progress = nullptr;
    Profile::ProfileManager* _profiles = nullptr;
    std::unique_ptr<ContentSceneSource> _sceneSource;
    SceneLoader* _sceneLoader = nullptr;
    std::unique_ptr<IMapSceneBuilder> _mapBuilder;
    KorvaneAdsController* _ads = nullptr;
    LocalAdNetwork* _adNetwork = nullptr;
    Analytics::AnalyticsController* _analytics = nullptr;
    Engine::Subscription _flushAnalyticsOnLevelExit;
    std::unique_ptr<Analytics::PortalAnalyticsPage> _portalPage;
    std::filesystem::path _storeKeptAs;
    std::string _startupNotice;
};

}  // namespace Zuzuvidi
