/*
 * Keeps one truck's lock state, labels and badge in step with the level counts in ProgressManager,
 * and answers its play button. Construct has to run first, because the other methods use the
 * fetched services without checking them. UpdateLockText is the plain refresh, while
 * ShowWinEffects shows the count from before the win and lets the landing star bring it up to date
 * through UpdateLockTextAfterWin. Both paths end in CheckLock, which recomputes the lock, records
 * a first unlock and switches the truck's objects.
 */
#include "meta/map/MapFoodTruck.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/MapHandOff.h"
#include "level/config/RestarauntConfig.h"
#include "meta/map/MapLockBadge.h"
#include "meta/map/MapResourcesEmitter.h"
#include "meta/map/MapStarEmitter.h"
#include "meta/map/MapWindows.h"
#include "meta/map/NextLevel.h"
#include "progress/ProgressManager.h"
#include "services/analytics/AnalyticsController.h"

namespace Zuzuvidi {
namespace {

// The upgrade shop opens from a truck once this many levels of the first restaurant are done.
constexpr int LevelsBeforeUpgrades = 3;

// Lets callers pass the optional views of a truck without testing them first.
void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

}  // namespace

void MapFoodTruck::Construct(Engine::Container& container) {
    _briefing = &container.Get<IBriefingWindow>();
    _refillLivesPopup = &container.Get<IRefillLivesPopup>();
    _progress = &container.Get<ProgressManager>();
    _analytics = &container.Get<Analytics::AnalyticsController>();
    _handOff = &container.Get<const MapHandOff>();
}

void MapFoodTruck::Awake() {
    if (_playBtn != nullptr) {
        // The listener captures this, so it is held in _subscriptions, which OnDestroy clears.
        _subscriptions += _playBtn->AddListener([this] { OpenBriefing(); });
    }
}

// A truck without a configuration counts as having 0 regular levels.
int MapFoodTruck::RegularLevels() const {
    return _restarauntConfig != nullptr ? static_cast<int>(_restarauntConfig->Levels().size()) : 0;
}

void MapFoodTruck::OpenBriefing() {
    if (_restarauntConfig == nullptr) {
        return;
    }
    const int restNum = RestNum();
    const int levelsCompleted = _progress->GetLevelNum(restNum);
    // Logged before the level and lives checks, so a press that ends in the refill popup is
    // counted too. Restaurant 2 with 4 levels completed logs "button_map_level_2_5"; the widening
    // keeps the + 1 from overflowing an int.
    _analytics->LogEvent("button_map_level_" + std::to_string(restNum) + "_" +
                         std::to_string(static_cast<long long>(levelsCompleted) + 1));
    const NextLevelChoice next = ChooseNextLevel(*_restarauntConfig, levelsCompleted);
    if (next.level == nullptr) {
        Engine::Log::Error("Map: restaurant " + std::to_string(restNum) + " has no level " +
                           std::to_string(levelsCompleted) + " to offer");
        return;
    }
    // Without a lives view there is no lives check and the briefing opens.
    if (_livesView != nullptr && _livesView->LivesCount() <= 0) {
        Engine::Log::Info("Map: no lives, the refill popup opens");
        _refillLivesPopup->Show(*_livesView);
        return;
    }
    _briefing->SetInfo(*_restarauntConfig, next.levelNum, *next.level, next.isBonusLevel);
    _briefing->Show();
}

void MapFoodTruck::CheckLock() {
    const int restNum = RestNum();
    // Restaurant 1 reads restaurant 0, which never has levels: it is open when its threshold is 0.
    _isLocked =
        _restarauntConfig == nullptr || _progress->GetLevelNum(restNum - 1) < _levelsInPrevToUnlockSelf;
    auto& store = _progress->Store();
    const std::string key = UnlockKey(restNum);
    // A missing key reads as 0, which means not yet unlocked.
    _isRestaurantUnlocked = store.GetInt(key, 0) == 1;
    // An open truck has a configuration, since a null one sets _isLocked above; that is why
    // FoodTruckName can be called here without a check. For restaurant 3 the event's middle part
    // is "03" followed by that name.
    if (!_isLocked && !_isRestaurantUnlocked) {
        _analytics->SendProgressionEvent(Analytics::ProgressionStatus::Complete, "unlock",
                                         "0" + std::to_string(restNum) + _restarauntConfig->FoodTruckName(),
                                         "unlock_truck");
        _isRestaurantUnlocked = true;
        // The stored flag keeps later calls, also in later sessions, from sending the event again.
        // It does not hold the truck open: _isLocked is worked out from the level counts on each
        // call.
        store.SetInt(key, 1);
    }
    SetActive(_playBtn != nullptr ? &_playBtn->GetGameObject() : nullptr, !_isLocked);
    SetActive(unlockedTruck, !_isLocked);
    SetActive(lockedTruck, _isLocked);
    // The threshold is read from restaurant 1 whichever truck this is, and this truck must be open
    // as well.
    SetActive(_upBtn != nullptr ? &_upBtn->GetGameObject() : nullptr,
              !_isLocked && _progress->GetLevelNum(1) >= LevelsBeforeUpgrades);
}

void MapFoodTruck::ShowLevelLabel(int levelsCompleted, int regularLevels) {
    // With 10 regular levels, 4 completed shows "5" and 10 completed shows the infinity icon. With
    // 0 regular levels the icon shows from the start.
    const bool infinite = levelsCompleted >= regularLevels;
    if (_lvlNumText != nullptr) {
        _lvlNumText->SetText(std::to_string(static_cast<long long>(levelsCompleted) + 1));
        _lvlNumText->GetGameObject().SetActive(!infinite);
    }
    SetActive(_infinityIcon, infinite);
}

void MapFoodTruck::ShowCount(int count) {
    if (_lockText != nullptr) {
        // The second number is the threshold for the next truck, not this restaurant's number of
        // levels: 4 completed with a threshold of 8 gives "4/8".
        _lockText->SetText(std::to_string(count) + "/" + std::to_string(_levelsToUnlockNext));
    }
}

void MapFoodTruck::UpdateLockText() {
    const int n = _progress->GetLevelNum(RestNum());
    const int regular = RegularLevels();
    ShowLevelLabel(n, regular);
    if (_lockText != nullptr) {
        // Past the regular levels the text keeps what it last showed.
        if (regular >= n) {
            ShowCount(n);
        }
        if (n >= _levelsToUnlockNext && _lock != nullptr) {
            _lock->GetGameObject().SetActive(false);
        }
    }
    CheckLock();
}

void MapFoodTruck::ShowWinEffects() {
    if (_resourceEmitter != nullptr) {
        _resourceEmitter->ShowEffect();
    }
    const int regular = RegularLevels();
    const int counter = _progress->GetLevelNum(RestNum());
    // The count before this win.
    const int before = _handOff->IsWin ? counter - 1 : counter;
    // With 10 regular levels, a win that brings the counter to 11 gives before = 10 and the star
    // still flies; at 12 it gives 11 and the truck is only refreshed.
    if (regular < before) {
        // Two or more past the regular levels: no star to add to the badge.
        UpdateLockText();
        return;
    }
    ShowCount(before);
    if (_starEmitter != nullptr) {
        // The badge shows the old count until the star lands; without an emitter the update
        // follows at once.
        _starEmitter->ShowEffect([this] { UpdateLockTextAfterWin(false); });
    } else {
        UpdateLockTextAfterWin(false);
    }
}

void MapFoodTruck::UpdateLockTextAfterWin(bool isWin) {
    const int n = _progress->GetLevelNum(RestNum());
    const int regular = RegularLevels();
    ShowLevelLabel(n, regular);
    if (_lock != nullptr) {
        _lock->Play(MapLockBadge::Star);
    }
    // Both callers in ShowWinEffects pass false, so the count includes the win: with n = 5 it is
    // 5, where true would give 4.
    const int count = isWin ? n - 1 : n;
    if (regular >= count) {
        ShowCount(count);
    }
    if (count >= regular) {
        HideLock();
    }
    CheckLock();
}

void MapFoodTruck::HideLock() {
    // Returns at once; the badge is switched off 1.5 + 1.04 = 2.54 seconds later.
    StartRoutine(HideLockRoutine());
}

Engine::Routine MapFoodTruck::HideLockRoutine() {
    // Play stops the badge's running tween, so "Unlock" has to wait until the star's pop has been
    // seen.
    co_await Engine::WaitSeconds(HideLockDelay);
    if (_lock != nullptr) {
        _lock->Play(MapLockBadge::Unlock);
    }
    co_await Engine::WaitSeconds(HideLockDuration);
    if (_lock != nullptr) {
        _lock->GetGameObject().SetActive(false);
    }
}

}  // namespace Zuzuvidi
