#pragma once
// The window before a level, opened from the map: the level's number (or "bonus level"), its goal and bonus
// goal, the banner and the picture that go with a bonus goal (the villain) or none (the restaurant's logo),
// the pre-game boosters and play. Closing it disarms the boosters chosen; play keeps them armed, saves, and
// loads the level's scene.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "meta/map/MapWindows.h"
#include "meta/windows/BaseWindow.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi {
class LevelConfig;
class ProgressManager;
class KorvaneAdsController;
class RestarauntConfig;
class SceneLoader;
namespace Profile {
class ProfileManager;
}
}  // namespace Zuzuvidi

namespace Zuzuvidi::UI {

class BoosterButton;
class IWindowAnalytics;
struct LevelWindowEvents;

class BriefingWindow : public BaseWindow, public IBriefingWindow {
public:
    // Set on the scene.
    Engine::Text* _headerText = nullptr;
    Engine::Image* _bannerImage = nullptr;
    std::array<std::string, 2> _banners;  // without, with a bonus goal
    Engine::GameObject* _cook = nullptr;
    // The restaurant's logo the cook's picture shows (empty: the layout's picture stays).
    std::function<std::string(int restNum)> logoOf;
    Engine::GameObject* _villain = nullptr;
    Engine::Button* _playButton = nullptr;
    Engine::GameObject* upgradebutton = nullptr;
    std::vector<BoosterButton*> _boosterButtons;
    // Shows the level's goal and bonus goal in the window's goal views.
    std::function<void(const LevelConfig&)> showGoals;

    // The tutorial reads these.
    Engine::Button* PlayButton() const { return _playButton; }
    const std::vector<BoosterButton*>& BoosterButtons() const { return _boosterButtons; }

    // Raised first when play is pressed.
    Engine::Event<> OnCloseAndPlayClick;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

    void SetInfo(const RestarauntConfig& restaurant, int levelNum, const LevelConfig& level,
                 bool isBonusLevel) override;
    void Show() override;
    void Hide() override;
    Engine::Event<>& ClickPlayHandler() override { return _clickPlay; }
    void CloseAndPlay();
    void LogCloseEvent();

    int LevelNum() const { return _lvlNum; }
    // The restaurant of the level shown (1 before any was).
    int RestNum() const;

private:
    void ResumeLevelLoad();

    const RestarauntConfig* _restarauntConfig = nullptr;
    const LevelConfig* _levelConfig = nullptr;
    int _lvlNum = 0;
    bool _isBonusLvl = false;
    ProgressManager* _progress = nullptr;
    Profile::ProfileManager* _profiles = nullptr;
    SceneLoader* _loader = nullptr;
    KorvaneAdsController* _ads = nullptr;
    IWindowAnalytics* _analytics = nullptr;
    LevelWindowEvents* _events = nullptr;
    Nixa::Localization::LocalizationManager* _texts = nullptr;
    IRefillLivesPopup* _refill = nullptr;
    ILivesView* _lives = nullptr;
    Engine::Event<> _clickPlay;
    Engine::Subscription _playClick;
    Engine::Subscription _closeLog;
    Engine::Subscription _languageSwitch;
};

}  // namespace Zuzuvidi::UI
