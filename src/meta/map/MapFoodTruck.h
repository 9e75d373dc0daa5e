#pragma once
// One restaurant's truck on the map: whether it is open (enough levels of the previous restaurant done),
// its next level number (or the infinity sign once the regular levels are done), the badge that counts this
// restaurant's levels towards the next truck, and the reward effects after a won level. Its play button
// opens the briefing of the next level, or the refill popup when no life is left.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Zuzuvidi {

class IBriefingWindow;
class ILivesView;
class IRefillLivesPopup;
class MapLockBadge;
class MapResourcesEmitter;
class MapStarEmitter;
class ProgressManager;
class RestarauntConfig;
struct MapHandOff;
namespace Analytics {
class AnalyticsController;
}

class MapFoodTruck : public Engine::Component {
public:
    // The key under which the first unlock of a truck is remembered (so its event is sent once).
    static std::string UnlockKey(int restNum) {
        return "Restaurant_" + std::to_string(restNum) + "_Unlocked";
    }
    // Seconds from the last star to the badge's "Unlock", and from there until it is switched off.
    static constexpr double HideLockDelay = 1.5;
    static constexpr double HideLockDuration = 1.04;

    // Set by the scene builder; every view may be absent. A truck whose restaurant has no content yet has
    // no configuration: it stays locked.
    int _restNum = 1;
    const RestarauntConfig* _restarauntConfig = nullptr;
    int _levelsToUnlockNext = 0;
    int _levelsInPrevToUnlockSelf = 0;
    Engine::Button* _playBtn = nullptr;
    Engine::Button* _upBtn = nullptr;
    MapLockBadge* _lock = nullptr;
    Engine::Text* _lockText = nullptr;
    Engine::Text* _lvlNumText = nullptr;
    Engine::GameObject* _infinityIcon = nullptr;
    Engine::GameObject* lockedTruck = nullptr;
    Engine::GameObject* unlockedTruck = nullptr;
    ILivesView* _livesView = nullptr;
    MapResourcesEmitter* _resourceEmitter = nullptr;
    MapStarEmitter* _starEmitter = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override { _subscriptions.Clear(); }

    // The play button: the briefing of the next level (or the refill popup at no lives).
    void OpenBriefing();
    void CheckLock();
    // Runs the badge's "Unlock" and switches it off afterwards.
    void HideLock();
    void UpdateLockText();
    void ShowWinEffects();

    bool IsRestaurantUnlocked() const { return _isRestaurantUnlocked; }
    bool IsLocked() const { return _isLocked; }
    int RestNum() const { return _restNum; }

private:
    void UpdateLockTextAfterWin(bool isWin);
    void ShowLevelLabel(int levelsCompleted, int regularLevels);
    void ShowCount(int count);
    int RegularLevels() const;
    Engine::Routine HideLockRoutine();

    IBriefingWindow* _briefing = nullptr;
    IRefillLivesPopup* _refillLivesPopup = nullptr;
    ProgressManager* _progress = nullptr;
    Analytics::AnalyticsController* _analytics = nullptr;
    const MapHandOff* _handOff = nullptr;
    bool _isRestaurantUnlocked = false;
    bool _isLocked = true;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi
