/*
 * Builds and drives one run of the game. Create gathers the content, clock, save store and world,
 * and the build steps then fill the project container and register a builder for each scene. The
 * services that outlast a scene live in the world's project scene; the session keeps plain
 * pointers to several of them and itself owns what they refer to, such as the store and the scene
 * source. Scenes are built only when one of the load methods, or the run's own scene loader, asks
 * for them by name. After that, time moves frame by frame through Tick, which Advance repeats.
 */
#include "scenes/GameSession.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipCatalogue.h"
#include "engine/audio/AudioMixer.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "level/Level.h"
#include "level/LevelFlowEvents.h"
#include "level/LevelLoader.h"
#include "level/MapHandOff.h"
#include "level/boosters/AssistEffectHandler.h"
#include "level/boosters/BoostHandler.h"
#include "level/cooking/CookingEffects.h"
#include "level/outcome/DebugKeys.h"
#include "meta/DailyEvents.h"
#include "meta/achievements/AchievementsObserver.h"
#include "meta/analytics/WebboraAnalytics.h"
#include "meta/quests/QuestObserver.h"
#include "meta/windows/ControllerAdapters.h"
#include "meta/windows/LevelWindowEvents.h"
#include "meta/windows/UISounds.h"
#include "meta/windows/WindowEvents.h"
#include "progress/PlayAssistOptions.h"
#include "progress/ProgressManager.h"
#include "progress/profile/ProfileManager.h"
#include "progress/resources/ResourceStorage.h"
#include "scenes/AdDebugKeys.h"
#include "scenes/AdViews.h"
#include "scenes/ContentSceneSource.h"
#include "scenes/LevelSceneBuilder.h"
#include "scenes/ProjectInstaller.h"
#include "scenes/StartupScenes.h"
#include "scenes/map/MapSceneBuilder.h"
#include "scenes/views/SaveNoticeView.h"
#include "scenes/views/SaveProblemBanner.h"
#include "services/ads/KorvaneAdsController.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/ads/PrerollAd.h"
#include "services/ads/Webbora.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsFile.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/localization/LocalizationManager.h"
#include "services/scenes/SceneLoader.h"
#include "services/scenes/TargetFrameRate.h"

namespace Zuzuvidi {

// The level-exit subscription goes before the world because its handler holds a bare pointer to
// the analytics component, which dies with the world. The session's other members are destroyed
// only after this body, so the store, clock, mixer and scene source are still alive while the
// world is taken down.
GameSession::~GameSession() {
    // Components hold references to the store and the clock: end the world first.
    _flushAnalyticsOnLevelExit.Reset();
    _world.reset();
}

// Returns null, with the reasons added to errors, when the content is refused, the chosen
// restaurant does not exist or the save store cannot persist. All of these checks come before the
// world is made, so a failed call never gets as far as building a scene.
std::unique_ptr<GameSession> GameSession::Create(const SessionOptions& options,
                                                 Engine::ContentErrors& errors) {
    std::unique_ptr<GameSession> session(new GameSession());
    session->_options = options;
    session->_content = options.content;
    // Content passed in by the caller is used as it is and contentRoot is not loaded again for it.
    // The folder still matters in that case: the run's own loader and the settings read from it.
    if (!session->_content) {
        session->_content = GameContent::LoadShared(options.contentRoot, errors);
        if (!session->_content) {
            return nullptr;
        }
    }
    // The text tables load over frames through the run's own loader.
    const std::filesystem::path root =
        options.contentRoot.empty() ? Engine::ContentLoader::DefaultContentRoot() : options.contentRoot;
    session->_contentLoader = std::make_unique<Engine::ContentLoader>(root);
    // Checked here because Start later loads this same number, and LevelSceneName has only an
    // empty name to give for a restaurant that is not in the content.
    if (!session->_content->Restaurant(options.restaurant)) {
        errors.Add("restaurants/", "", NoRestaurantRule(options.restaurant));
        return nullptr;
    }
    // A clock from the options is borrowed, so it must outlive the session. Otherwise the session
    // owns a system clock, and _clock points to whichever is in use.
    if (options.clock) {
        session->_clock = options.clock;
    } else {
        session->_ownClock = std::make_unique<Engine::SystemWallClock>();
        session->_clock = session->_ownClock.get();
    }
    // Without a data folder the save lives in memory and ends with the session. The initial
    // entries are put in only here; with a data folder they are ignored and the saved file
    // decides.
    if (options.dataDir.empty()) {
        session->_store = std::make_unique<Engine::MemoryPreferenceStore>();
        for (const auto& entry : options.initialEntries) {
            session->_store->SetEntry(entry);
        }
    } else {
        auto store = std::make_unique<Engine::SqlitePreferenceStore>(options.dataDir, *session->_clock);
        if (!store->IsPersistent()) {
            // Playing on would save nothing and show a fresh player in place of the saved one.
            Engine::ContentErrors saveErrors("Save");
            saveErrors.Add(store->FilePath().string(), "", store->OpenError());
            errors.Append(saveErrors);
            return nullptr;
        }
        // Read before the move on the next line, which leaves the local pointer null.
        // BuildProjectContext uses the path for the notice about a save that was set aside.
        session->_storeKeptAs = store->MovedAsidePath();
        session->_store = std::move(store);
    }
    session->_screen.SetSize(options.screenWidth, options.screenHeight);
    // The text scale is a saved preference, so the store has to be open by now; setting it here
    // also puts it in place before any scene is built.
    session->_screen.SetTextScale(PlayAssists::TextScale(*session->_store));
    session->_world = std::make_unique<Engine::World>(Engine::WorldOptions{options.seed, options.frameStep});
    session->_input = std::make_unique<Engine::Input>(session->_screen);
    session->_world->AddFrameSystem(*session->_input);
    session->_contentLoading = std::make_unique<Engine::ContentFrameLoading>(*session->_contentLoader);
    session->_world->AddFrameSystem(*session->_contentLoading);
    // These three steps depend on each other in this order: the ads and analytics built in
    // BuildProjectContext read _settings, and RegisterScenes gives its file lists to the
    // _sceneSource that BuildProjectContext creates.
    session->LoadSettings(root);
    session->BuildProjectContext();
    session->RegisterScenes();
    return session;
}

// Fills the container in dependency order: plain services first, then the project components
// between BeginBuild and EndBuild, then the profile load, which needs those components in place.
// Anything that calls project.Get here must come after the matching Bind.
void GameSession::BuildProjectContext() {
    auto& project = _world->ProjectContainer();
    project.Bind<Engine::PreferenceStore>(*_store);
    project.Bind<const Engine::WallClock>(*_clock);
    project.Bind(_screen);
    project.Bind(*_input);
    project.BindNew<ResourceLimits>(_content->Limits());
    _mixer = Engine::AudioMixer::CreateGameMixer();
    project.Bind(*_mixer);
    // A silent backend is bound when the options bring no audio, so an AudioBackend can be
    // resolved either way. The clip catalogue below has no such substitute and stays unbound when
    // it is absent.
    if (_options.audio) {
        project.Bind<Engine::AudioBackend>(*_options.audio);
    } else {
        _silentAudio = std::make_unique<Engine::SilentAudioBackend>();
        project.Bind<Engine::AudioBackend>(*_silentAudio);
    }
    if (_options.clips) {
        project.Bind<const Engine::AudioClipCatalogue>(*_options.clips);
    }
    // The run's events and the hand-off between its scenes.
    project.BindNew<LevelFlowEvents>();
    project.BindNew<MapHandOff>();
    project.BindNew<UI::WindowEvents>();
    project.BindNew<UI::LevelWindowEvents>();
    project.BindNew<DailyEvents>();
    project.Bind<const QuestList>(_content->Daily().quests);
    project.Bind(*_contentLoader);
    project.Bind(_settings);
    project.Bind<Engine::BrowserOpener>(_options.browser ? *_options.browser : _recordingBrowser);
    auto& debug = project.BindNew<DebugSettings>();
    debug.DebugKeys = _options.debugKeys;

    _sceneSource = std::make_unique<ContentSceneSource>(*_world, *_contentLoader);
    project.Bind<ISceneSource>(*_sceneSource);
    auto& context = _world->ProjectScene().CreateObject("ProjectContext");
    context.GetScene().BeginBuild();
    ProjectInstaller installer;
    // Each of these is constructed from the one before: profiles from the store and clock,
    // progress from the profiles, resources from the progress. The installer collects pointers to
    // them as they are made.
    _profiles = &context.AddComponent<Profile::ProfileManager>(*_store, *_clock, _options.dataDir);
    installer._profileManager = _profiles;
    _progress = &context.AddComponent<ProgressManager>(*_profiles, *_store, *_clock);
    installer._progressManager = _progress;
    installer._resourceStorage = &context.AddComponent<ResourceStorage>(*_progress, _content->Limits());
    _sceneLoader = &context.AddComponent<SceneLoader>();
    installer._sceneLoader = _sceneLoader;
    installer._boosterHandler = &context.AddComponent<BoostHandler>();
    installer._assistEffectHandler = &context.AddComponent<AssistEffectHandler>();
    installer._assistEffectHandler->SetConfig(_content->Assistants());
    installer._levelLoader = &context.AddComponent<LevelLoader>();
    installer._targetFramerate = &context.AddComponent<TargetFrameRate>();
    installer._uISounds = &context.AddComponent<UI::UISounds>();
    // Must follow the last assignment to the installer's fields, since it has only those pointers
    // to work from.
    installer.InstallBindings(project);
    BuildLoadingScreen(_world->ProjectScene(), *_content, *_sceneLoader);
    // The achievements hear events from the levels and the map alike, so they live for the run.
    context.AddComponent<Achievements::AchievementsObserver>();
    // The ads come before the analytics because BuildAnalytics fetches the Webbora component that
    // BuildAds binds. Both come before the two window adapters below, which need _ads and the
    // bound AnalyticsController.
    BuildAds(project);
    BuildAnalytics();
    auto& rewardedAds = project.BindNew<UI::ControllerRewardedAds>(*_ads);
    project.Bind<UI::IRewardedAds>(rewardedAds);
    auto& windowAnalytics =
        project.BindNew<UI::ControllerWindowAnalytics>(project.Get<Analytics::AnalyticsController>());
    project.Bind<UI::IWindowAnalytics>(windowAnalytics);
    _localization = &_world->ProjectScene()
                         .CreateObject("LocalizationManager")
                         .AddComponent<Nixa::Localization::LocalizationManager>(
                             _options.language, Environment(), _content->LocaleTables());
    project.Bind(*_localization);
    context.GetScene().EndBuild();
    // The profile loads on its first frame; load it now so the first scene sees it.
    _profiles->Initialize();
    // What the start screen tells the player: a store file that was set aside, else a profile text that was.
    auto& notice = project.BindNew<Views::SaveNotice>();
    if (!_storeKeptAs.empty()) {
        notice.keptAs = _storeKeptAs.string();
    } else if (const auto& recovery = _profiles->Recovery()) {
        // The old profile text may have been kept under a key in the store and not in a file; the
        // notice then names the key.
        notice.keptAs = recovery->backupFile.empty() ? recovery->backupKey : recovery->backupFile.string();
    }
    // Stays empty when nothing was set aside. The wording comes from the content's own text table,
    // not from the localization manager created above.
    _startupNotice = notice.Empty() ? std::string() : notice.Text(_content->Texts());
}

void GameSession::BuildAds(Engine::Container& project) {
    // With no real-time clock in the options, the monotonic clock is derived from the world's
    // time, so it follows the frames the session runs and not the time of the machine.
    if (_options.realTime) {
        project.Bind<const Engine::MonotonicClock>(*_options.realTime);
    } else {
        _frameRealTime = std::make_unique<Engine::FrameRealTimeClock>(_world->GetTime());
        project.Bind<const Engine::MonotonicClock>(*_frameRealTime);
    }
    project.Bind<const AdsConfig>(_content->Ads());
    LocalAdNetworkOptions network;
    network.fillRate = _settings.AdFillRate;
    network.loadDelay = _settings.AdLoadDelay;
    network.failureRate = _settings.AdFailureRate;
    // Either source can take the network offline, and neither can bring it back online against the
    // other.
    network.offline = _settings.Offline || _options.offline;
    // Its own random source: whether adverts fill does not change the game's draws.
    network.seed = _options.seed ^ 0xAD5u;
    auto& adsObject = _world->ProjectScene().CreateObject("Ads");
    // Bound both as the interface and as the concrete class, so either type resolves to this one
    // component. Both bindings are in place before the ads controller is added.
    _adNetwork = &adsObject.AddComponent<LocalAdNetwork>(network);
    project.Bind<IAdNetwork>(*_adNetwork);
    project.Bind(*_adNetwork);
    _ads = &adsObject.AddComponent<KorvaneAdsController>();
    project.Bind(*_ads);
    BuildAdViews(_world->ProjectScene(), *_content);
    Views::BuildSaveProblemBanner(_world->ProjectScene(), *_content);
    project.BindNew<PrerollAdState>();
    project.Bind(
        _world->ProjectScene().CreateObject("Webbora").AddComponent<Webbora>(_settings.PortalGameKey));
    if (_options.debugKeys) {
        adsObject.AddComponent<AdDebugKeys>();
    }
}

void GameSession::BuildAnalytics() {
    auto& project = _world->ProjectContainer();
    auto& object = _world->ProjectScene().CreateObject("AnalyticsController");
    _analytics = &object.AddComponent<Analytics::AnalyticsController>();
    project.Bind(*_analytics);
    // The switches and the output file are set before the initializer component is added, so they
    // already apply when it starts. A run without a data folder gets no analytics file.
    _analytics->SetSwitches({_settings.AnalyticsGameEvents, _settings.AnalyticsCloudEvents,
                             _settings.AnalyticsAttributionEvents});
    if (!_options.dataDir.empty()) {
        _analytics->RecordTo(Analytics::AnalyticsFile::InFolder(_options.dataDir));
    }
    object.AddComponent<Analytics::AnalyticsInitializer>();
    _world->ProjectScene()
        .CreateObject("CloudServices")
        .AddComponent<Analytics::CloudServicesInitialization>();
    _portalPage = std::make_unique<Analytics::PortalBridgePage<Webbora>>(project.Get<Webbora>());
    project.Bind<Analytics::PortalAnalyticsPage>(*_portalPage);
    // Bound so the screens that report their opening to the portal (the shop, the assistant window and
    // the icon popup) can reach it.
    project.Bind(_world->ProjectScene().CreateObject("WebboraAnalytics").AddComponent<WebboraAnalytics>());
    // A level's end is a moment to write what it sent.
    _flushAnalyticsOnLevelExit = project.Get<LevelFlowEvents>().LevelExitHandler.Subscribe(
        [analytics = _analytics](int, int, bool) { analytics->Flush(); });
}

// Both LoadSettings and the localization manager take their environment from here, so one override
// in the options reaches both.
Engine::EnvironmentLookup GameSession::Environment() const {
    return _options.environment ? _options.environment : Engine::ProcessEnvironment();
}

// Settings given in the options replace the whole lookup: no file or environment variable is
// consulted.
void GameSession::LoadSettings(const std::filesystem::path& contentRoot) {
    if (_options.settings) {
        _settings = *_options.settings;
        return;
    }
    Engine::SettingsSources sources = Engine::DefaultSettingsSources(contentRoot, _options.dataDir);
    sources.environment = Environment();
    // A separate list, not the one Create was given, so a bad setting is logged without making
    // Create fail or appear among its errors.
    Engine::ContentErrors errors;
    _settings = Engine::LoadSettings(sources, errors);
    // A bad setting keeps the value below it in force; the game plays on and says what was wrong.
    for (const auto& error : errors.All()) {
        Engine::Log::Error(error.ToString());
    }
}

// Gives each scene a builder in the world and a file list in the scene source under the same name.
// The builders run later, when a scene is loaded, and they capture this, so they may be used only
// while the session lives.
void GameSession::RegisterScenes() {
    // In build order: the consent scene first, the splash second.
    _world->RegisterScene(ConsentScene,
                          [this](Engine::Scene& scene) { BuildConsentScene(scene, *_content); });
    _world->RegisterScene(SplashScene, [this](Engine::Scene& scene) { BuildSplashScene(scene, *_content); });
    _sceneSource->SetFiles(ConsentScene, {"layouts/consent.json"});
    _sceneSource->SetFiles(SplashScene, {"layouts/splash.json"});
    _mapBuilder = MakeMapSceneBuilder(
        *_content, MapSceneOptions{_options.audio != nullptr, _options.tutorials, _options.canQuit});
    // Looks up _mapBuilder on each build and does not capture the builder itself, which is what
    // lets SetMapSceneBuilder replace it after registration.
    _world->RegisterScene(SceneLoader::MapScene, [this](Engine::Scene& scene) { _mapBuilder->Build(scene); });
    _sceneSource->SetFiles(SceneLoader::MapScene, {"layouts/map.json"});
    for (const auto& [restNum, restaurant] : _content->Restaurants()) {
        // Points into the content's map, which stays valid because _content is held for the
        // session's whole life.
        const RestaurantContent* content = &restaurant;
        const std::string& sceneName = restaurant.config.SceneName();
        _world->RegisterScene(sceneName, [this, content, rest = restNum](Engine::Scene& scene) {
            // Listeners hear the restaurant number before BuildLevelScene makes the level's
            // objects, so whatever they prepare is ready for them.
            LevelSceneBuilding.Invoke(rest);
            const LevelSceneOptions options{_options.debugKeys,           _options.startScreen,
                                            _options.audio != nullptr,    _content->Skeleton("walker"),
                                            _content->Animator("walker"), _options.tutorials};
            BuildLevelScene(scene, *_content, *content, options);
        });
        // The restaurant's own files; the layouts its UI shares with other scenes are read with the content.
        _sceneSource->SetFiles(sceneName,
                               {restaurant.address, "levelscenes/" + std::to_string(restNum) + ".json"});
    }
}

// Replaces the default builder from the next map load on; a map that is already built is not
// touched. The builder must not be null, since the registered map scene calls it without a check.
void GameSession::SetMapSceneBuilder(std::unique_ptr<IMapSceneBuilder> builder) {
    _mapBuilder = std::move(builder);
}

// Switches only the scene loader. The ISceneSource bound in the project container, and the file
// lists given in RegisterScenes, stay with _sceneSource.
void GameSession::SetSceneSource(ISceneSource& source) {
    _sceneLoader->SetSource(source);
}

void GameSession::Launch() {
    _world->LoadSceneNow(ConsentScene);
}

// Goes straight to the chosen restaurant's level, without the consent, splash and map scenes that
// Launch leads into.
void GameSession::Start() {
    LoadLevel(_options.restaurant);
}

void GameSession::LoadMap() {
    _world->LoadSceneNow(SceneLoader::MapScene);
}

void GameSession::LoadLevel(int restNum) {
    _world->LoadSceneNow(LevelSceneName(restNum));
}

// Gives the name under which RegisterScenes registered the restaurant, or an empty string for an
// unknown number. LoadLevel passes the result straight on, so its callers need a number that
// exists in the content.
std::string GameSession::LevelSceneName(int restNum) const {
    const RestaurantContent* restaurant = _content->Restaurant(restNum);
    return restaurant ? restaurant->config.SceneName() : std::string();
}

void GameSession::Advance(double seconds) {
    // Rounds to the nearest whole frame, because a quotient such as 49.9999 would lose a frame if
    // it were simply cut off. With a step of 0.02, 1 second gives 50 frames, 0.035 gives 2 and
    // 0.005 gives none. The step must not be zero.
    const auto frames = static_cast<long long>(seconds / _options.frameStep + 0.5);
    for (long long i = 0; i < frames; ++i) {
        Tick();
    }
}

}  // namespace Zuzuvidi
