#pragma once
// The scenes before the map, and the loading screen every later scene change shows. The consent scene holds
// the privacy window and its driver, which moves on to the splash; the splash shows the logo and the version
// and loads the map once the texts are in.

namespace Engine {
class Scene;
}

namespace Zuzuvidi {

class GameContent;
class SceneLoader;

inline constexpr const char* ConsentScene = "Consent";
inline constexpr const char* SplashScene = "Splash";

// layouts/consent.json, wired to PrivacyPolicyHelper, with GDPRInit moving on to the splash.
void BuildConsentScene(Engine::Scene& scene, const GameContent& content);
// layouts/splash.json with the version label, and the Splash driver.
void BuildSplashScene(Engine::Scene& scene, const GameContent& content);
// layouts/loading.json in the project scene (it survives scene changes), handed to the loader.
void BuildLoadingScreen(Engine::Scene& projectScene, const GameContent& content, SceneLoader& loader);

}  // namespace Zuzuvidi
