/*
 * The window works on the level given to SetInfo, which must come before Show; without it Show
 * returns and nothing opens. Show fills in the header, goals, pictures and upgrade button before
 * the base class makes the window visible. From there it ends in one of two ways: Hide disarms the
 * boosters, while CloseAndPlay checks for a life, raises the play events, closes through the base
 * class, saves and asks for an interstitial whose callback loads the scene. Level indices count
 * from 0 and are raised by one for the header and most event names.
 */
#include "meta/windows/BriefingWindow.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/Level.h"
#include "level/config/LevelConfig.h"
#include "level/config/RestarauntConfig.h"
#include "meta/windows/BoosterButton.h"
#include "meta/windows/LevelWindowEvents.h"
#include "meta/windows/WindowAnalytics.h"
#include "progress/ProgressManager.h"
#include "progress/profile/ProfileManager.h"
#include "services/ads/KorvaneAdsController.h"
#include "services/localization/LocalizationManager.h"
#include "services/scenes/SceneLoader.h"

namespace Zuzuvidi::UI {
namespace {

// The level loads at once, behind the loader's fade.
constexpr float LevelLoadDelay = 0.0f;

}  // namespace

void BriefingWindow::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _progress = &container.Get<ProgressManager>();
    _profiles = &container.Get<Profile::ProfileManager>();
    _loader = &container.Get<SceneLoader>();
    _ads = &container.Get<KorvaneAdsController>();
    _analytics = &container.Get<IWindowAnalytics>();
    // Separate from the base class's private field of the same name, which BaseWindow::Construct
    // fills.
    _events = &container.Get<LevelWindowEvents>();
    _texts = &container.Get<Nixa::Localization::LocalizationManager>();
    // Optional: a scene without the lives widget lets the map decide alone.
    _refill = container.TryGet<IRefillLivesPopup>();
    _lives = container.TryGet<ILivesView>();
}

void BriefingWindow::Awake() {
    BaseWindow::Awake();
    // One subscription however often the window is shown, so one click plays once.
    if (_playButton != nullptr) {
        _playClick = _playButton->AddListener([this] { CloseAndPlay(); });
    }
    // A second listener beside the base class's Hide. The back key calls Hide directly, so it logs
    // no close event.
    if (_hideButton != nullptr) {
        _closeLog = _hideButton->AddListener([this] { LogCloseEvent(); });
    }
    _languageSwitch = _texts->LanguageSwitchHandler.Subscribe([this] {
        // A closed window needs no update here, because Show builds the header again in the
        // current language.
        if (IsOpened() && _levelConfig != nullptr && _headerText != nullptr) {
            _headerText->SetText(_isBonusLvl
                                     ? _texts->GetString("ui_lvl_b")
                                     : _texts->GetString("ui_lvl") + " " + std::to_string(_lvlNum + 1));
        }
    });
}

void BriefingWindow::OnDestroy() {
    _playClick.Reset();
    _closeLog.Reset();
    _languageSwitch.Reset();
    BaseWindow::OnDestroy();
}

void BriefingWindow::SetInfo(const RestarauntConfig& restaurant, int levelNum, const LevelConfig& level,
                             bool isBonusLevel) {
    // Only the addresses are kept, so both configs must outlive their use here, up to the scene
    // load after the ad.
    _restarauntConfig = &restaurant;
    _lvlNum = levelNum;
    _levelConfig = &level;
    _isBonusLvl = isBonusLevel;
    for (BoosterButton* booster : _boosterButtons) {
        booster->SetInfo(restaurant, levelNum);
    }
}

void BriefingWindow::Show() {
    if (_levelConfig == nullptr) {
        return;  // nothing to offer before the map set a level
    }
    if (_headerText != nullptr) {
        _headerText->SetText(_isBonusLvl ? _texts->GetString("ui_lvl_b")
                                         : _texts->GetString("ui_lvl") + " " + std::to_string(_lvlNum + 1));
    }
    if (showGoals) {
        showGoals(*_levelConfig);
    }
    // This one test picks the banner and shows either the cook or the villain, never both.
    const bool noBonus = _levelConfig->LevelBonusGoal() == LevelBonusGoals::None;
    if (_bannerImage != nullptr) {
        _bannerImage->SetSprite(_banners[noBonus ? 0 : 1]);
    }
    if (_cook != nullptr) {
        _cook->SetActive(noBonus);
        auto* picture = _cook->GetComponent<Engine::Image>();
        // An unset logoOf counts as an empty logo, which leaves the picture unchanged.
        const std::string logo = logoOf ? logoOf(_restarauntConfig->RestNum()) : std::string();
        if (picture != nullptr && !logo.empty()) {
            picture->SetSprite(logo);
        }
    }
    if (_villain != nullptr) {
        _villain->SetActive(!noBonus);
    }
    if (upgradebutton != nullptr) {
        // Shown only for restaurants numbered below 3, and only once GetLevelNum(1) has reached 3.
        upgradebutton->SetActive(_progress->GetLevelNum(1) > 2 && _restarauntConfig->RestNum() < 3);
    }
    _analytics->LogEvent("screenview_level_" + std::to_string(_lvlNum + 1) + "_boosters");
    BaseWindow::Show();
}

void BriefingWindow::Hide() {
    for (BoosterButton* booster : _boosterButtons) {
        booster->DisableBooster();
    }
    BaseWindow::Hide();
}

void BriefingWindow::LogCloseEvent() {
    _analytics->LogEvent("button_level_" + std::to_string(_lvlNum + 1) + "_close");
}

void BriefingWindow::CloseAndPlay() {
    // The base hide below clears the open flag, so a second tap during the fade cannot start the
    // level twice.
    if (!IsOpened() || _restarauntConfig == nullptr) {
        return;
    }
    // A level needs a life: without one the refill popup opens instead. The adventure's levels cost its own
    // lives, never a regular one, so they do not wait for one.
    const bool adventure = _restarauntConfig->RestNum() == Level::AdventureRestaurant;
    // The popup needs both optional services; if either is absent, play goes ahead even at zero
    // lives. When it does open, this window stays open behind it with its boosters still armed.
    if (!adventure && _progress->GetLives() <= 0 && _refill != nullptr && _lives != nullptr) {
        _refill->Show(*_lives);
        return;
    }
    OnCloseAndPlayClick.Invoke();
    _analytics->LogEvent("button_level_" + std::to_string(_lvlNum + 1) + "_play");
    const std::string truck = _restarauntConfig->FoodTruckName();
    // The index stays zero-based here: restaurant 2, an empty truck name and index 4 give "2_4",
    // while the play event above says level 5.
    _analytics->LogLevelStart(std::to_string(_restarauntConfig->RestNum()) + truck + "_" +
                              std::to_string(_lvlNum));
    _clickPlay.Invoke();
    _events->ClickPlayHandler.Invoke();
    BaseWindow::Hide();  // the base hide: the chosen boosters stay armed
    // Saved before the ad is requested, so the save does not wait for the ad or the scene load.
    _profiles->Save();
    // The level loads once the interstitial before it closes, or at once when pacing lets none through.
    _ads->ShowInterstitialBeforeLevel(
        "_" + _restarauntConfig->SceneName() + truck + "__" + std::to_string(_lvlNum) + "__buttonClick",
        [this] { ResumeLevelLoad(); });
    // The armed flags are still set because the base hide skipped DisableBooster; each armed
    // booster sends one event.
    for (BoosterButton* booster : _boosterButtons) {
        if (booster->IsActive()) {
            _analytics->SendDesignEvent("equip:" + booster->CurrentBoosterName() + truck + "__level" +
                                        std::to_string(_lvlNum + 1));
        }
    }
}

// Reached from the ad callback, which captures this window, so the window must still exist when
// the ad finishes.
void BriefingWindow::ResumeLevelLoad() {
    _loader->Load(_restarauntConfig->SceneName(), LevelLoadDelay, SceneLoader::FadeType::FadeIn);
}

int BriefingWindow::RestNum() const {
    return _restarauntConfig != nullptr ? _restarauntConfig->RestNum() : 1;
}

}  // namespace Zuzuvidi::UI
