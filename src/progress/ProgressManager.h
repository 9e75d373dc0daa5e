#pragma once
// The one facade through which the game reads and changes the player's progress. It keeps nothing of its
// own: every value lives either in the active PlayerProfile or in a preference-store entry under the keys
// below. Operations marked "saves" end with ProfileManager::Save() (whole record written, store flushed);
// "flushes" ends with a store flush; the others change memory or the store without making it durable (the
// next save by anyone does). Every read of now goes through the injected WallClock (local time).
//
// Store keys: "LevelNum"+r, booster name+"Count", the currency names, "Tutor"+r+"_"+l, "MapTutor"+r+"_"+l,
// "RavavudOzivizUpgradeLevel", "RavavudOzivizsNextRewardTime", "DailyRewardLastDate", "DailyRewardLevel",
// "DozzleLost_adv_unlocked", "DozzleLost_adv_", "DozzleLost_adv_Lives", "DozzleLost_adv_tutor"+i,
// "DozzleLost_adv_isCompleted", "Achievement_progress_"+goal, "Achievement__rewarded_"+goal.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/EnumTraits.h"
#include "common/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "progress/profile/PlayerProfile.h"
#include "progress/profile/ProfileManager.h"

namespace Engine {
class Container;
}

namespace Zuzuvidi {

class UpgradeShopItem;

class ProgressManager : public Engine::Component {
public:
    static constexpr const char* Upgrade = "Upgrade";
    static constexpr const char* FoodLevel = "FoodLevel";
    static constexpr const char* LevelNum = "LevelNum";
    static constexpr const char* Count = "Count";
    static constexpr int AdventureStartLives = 3;
    static constexpr int StartingBoosters = 5;

    // Raised at the start of the starting-booster grant.
    Engine::Event<> BoosterBuyHandler;
    // Raised when the chosen assistant changes.
    Engine::Event<GlimbleAssist> ChangeAssistHandler;

    // Services from the container (ProfileManager, PreferenceStore, WallClock) at construction time.
    ProgressManager() = default;
    ProgressManager(Profile::ProfileManager& profileManager, Engine::PreferenceStore& store,
                    const Engine::WallClock& clock);

    void Construct(Engine::Container& container) override;
    // First frame: grants the starting boosters on a store that never had them.
    void Start() override;

    // ----- profile access -----
    bool ProfileIsNull() const;
    void SaveProfile();

    // ----- level progress and tutorials -----
    int GetLevelNum(int restaurantNum) const;
    // Stops at the largest int.
    void AddLevelNum(int restaurantNum);
    // The end of a level: flushes, and moves the store's journal into its file so that a journal lost or
    // damaged later costs at most the level after.
    void CommitLevelEnd();
    // 3 once restaurant 2 has 50 levels won, else 2 once restaurant 1 has 30, else 1.
    int GetRestNumForMap() const;
    void TutorComplete(int restNum, int levelNum);
    bool IsTutorComplete(int restNum, int levelNum) const;
    void MapTutorComplete(int restNum, int levelNum);
    bool IsMapTutorComplete(int restNum, int levelNum) const;

    // ----- currencies (written only by ResourceStorage) -----
    int GetResources(Resource res) const;
    void SetResources(Resource res, int value);

    // ----- boosters -----
    int GetBoosterCount(Boosters booster) const;
    // No upper bound; a negative value can take the stock below 0.
    void AddBoosterCount(Boosters booster, int value);
    // Never below 0.
    void SubtractBoosterCount(Boosters booster);
    // The starting grant: raises BoosterBuyHandler, then sets AutoDelivery, BonusMoney, BurnProtection and
    // InstantCooking to 5 each (Cake untouched). Not flushed.
    void AddBoosters();
    // AddBoosters() unless the store already has BonusMoneyCount (even 0); true when it granted them.
    bool GrantStartingBoosters();

    // ----- upgrades (profile maps; not saved) -----
    int GetUpgradeLevel(int restarauntNum, UpgradeEnum upgradeName);
    void SetUpgradeLevel(int restaurantNum, UpgradeEnum upgradeName, int upgradeLvl);
    int GetFoodLevel(int restaurantNum, FoodComponentEnum food);
    void SetFoodUpgradeLevel(int restaurantNum, FoodComponentEnum food, int upgradeLvl);
    // The level of the item's station or food component, for the item's own restaurant (the first argument
    // takes no part); -1 when the item sets neither.
    int GetItemUpgradeLevel(int restarauntNum, const UpgradeShopItem& shopItem);
    int GetLastUpgradeLevel(int restarauntNum, UpgradeEnum upgradeName);
    int GetLastFoodLevel(int restaurantNum, FoodComponentEnum food);
    int GetLastItemUpgradeLevel(int restarauntNum, const UpgradeShopItem& shopItem);
    // LastUpgrades := a full copy of Upgrades; saves.
    void WriteLastUpgrades();
    // "Upgrade1MainTable", "FoodLevel2MainUp1".
    static std::string UpgradeKey(int restaurantNum, UpgradeEnum upgrade);
    static std::string FoodLevelKey(int restaurantNum, FoodComponentEnum food);

    // ----- deliveries (not saved) -----
    // The stored list itself, created when it was null.
    Profile::DeliveryNoteList& GetDeliveryNotes();
    void AddDeliveryNote(std::shared_ptr<Profile::DeliveryNote> deliveryNote);
    // Removes that very note (first occurrence by identity).
    void RemoveDeliveryNote(const Profile::DeliveryNote& deliveryNote);

    // ----- assistants and character icon -----
    int GetAssistLevel(GlimbleAssist assist);
    // No cap here; not saved.
    void AddAssistLevel(GlimbleAssist assist);
    GlimbleAssist GetCurrentAssist();
    // Sets the chosen assistant and raises ChangeAssistHandler; not saved.
    void SetGlimbleAssist(GlimbleAssist booster);
    GlimbleEnum GetSelectedGlimbleIcon();
    // Saves.
    void SetSelectedGlimbleIcon(GlimbleEnum glimble);

    // ----- lives -----
    // Applies the refill, returns the lives. Not saved.
    int GetLives();
    // GetLives(), then the start of the running refill period.
    Engine::DateTime GetLivesTime();
    // Lives := clamp(Lives + lives, 0, 5); saves.
    void AddLives(int lives);
    // Spends one life (starting the refill clock when lives were full); saves.
    void SubtractLife();

    // ----- reward products and notifications (not saved) -----
    // The stored record itself, created (all zero) when missing.
    Profile::RewardProductInfo& GetRewardProductInfo(const std::string& productName);
    Engine::DateTime GetNotifyTime(const std::string& id);
    void SetNotifyTime(const std::string& id);

    // ----- offers -----
    // Starts at now (and saves) the first time it is read.
    Engine::DateTime GetSugarOfferTime();
    void SetSugarOfferTime(Engine::DateTime time);
    Engine::DateTime GetMasterOfferTime();
    void SetMastersOfferTime(Engine::DateTime time);
    Engine::DateTime GetMasterOfferTimeAccepted();
    void SetMastersOfferAcceptedTime(Engine::DateTime time);
    // True while 0 < (now - accept time) < 3 days.
    bool MastersHelpEnabled();

    // ----- RavavudOziviz offer (flushes) -----
    int GetRavavudOzivizUpgradeLevel() const;
    void SetRavavudOzivizsUpgradeLevel(int level);
    std::string GetRavavudOzivizNextRewardTime() const;
    void SetRavavudOzivizNextRewardTime(std::string_view time);

    // ----- daily rewards (flushes) -----
    std::string GetLastDailyRewardDate() const;
    // Stores the date-time's tick count as decimal text, without time-zone conversion.
    void SetLastDailyRewardDate(Engine::DateTime date);
    int GetDailyRewardLevel() const;
    void SetLastDailyRewardLevel(int level);

    // ----- adventure -----
    int GetDozzleLostAdventureUnlocked() const;
    void SetDozzleLostAdventureUnlocked(int value);
    int GetAdventure_0Level() const;
    void SetAdventure_0Level(int level);
    void AddAdventure0LevelNum();
    void ResetAdventure0();
    int GetAdventure0Lives() const;
    void AddAdventureLives(int lives);
    // No lower bound; flushes and logs "DozzleLost_adv_Lives: " + the new value.
    void SubtractAdventure0Life();
    void CompleteAdventureTutor(int index);
    int IsAdventureTutorCompleted(int index) const;
    int GetAdventure0IsCompleted() const;
    void SetAdventure0Completed();

    // ----- achievements (flushes); the goal is named by its enumeration value name -----
    void SetAchievementProgress(std::string_view type, int added);
    void IncrementAchievementProgress(std::string_view type, int added);
    int GetAchievementProgress(std::string_view type) const;
    void SetAchievementAsRewarded(std::string_view type);
    int GetAchievementIsRewarded(std::string_view type) const;
    template <GameEnum E>
    void SetAchievementProgress(E type, int added) {
        SetAchievementProgress(EnumToString(type), added);
    }
    template <GameEnum E>
    void IncrementAchievementProgress(E type, int added) {
        IncrementAchievementProgress(EnumToString(type), added);
    }
    template <GameEnum E>
    int GetAchievementProgress(E type) const {
        return GetAchievementProgress(EnumToString(type));
    }
    template <GameEnum E>
    void SetAchievementAsRewarded(E type) {
        SetAchievementAsRewarded(EnumToString(type));
    }
    template <GameEnum E>
    int GetAchievementIsRewarded(E type) const {
        return GetAchievementIsRewarded(EnumToString(type));
    }

    Engine::PreferenceStore& Store() const { return *_store; }
    const Engine::WallClock& Clock() const { return *_clock; }
    Profile::ProfileManager& GetProfileManager() const { return *_profileManager; }

private:
    Profile::PlayerProfile& _profile();
    void SetLevelNum(int restaurantNum, int levelNum);
    void SetAdventureLevel(std::string_view adventure, int level);
    int GetAdventureLevel(std::string_view adventure) const;
    void Flush();

    Profile::ProfileManager* _profileManager = nullptr;
    Engine::PreferenceStore* _store = nullptr;
    const Engine::WallClock* _clock = nullptr;
};

}  // namespace Zuzuvidi
