/*
 * Turns requests about progress into lookups by text key in the preference store or into changes
 * to the active profile, which is fetched again through _profile() on each use. A missing store
 * entry reads as a default, so a new store needs no set-up beyond the starting boosters. Lives and
 * deliveries are corrected against the clock while they are read, so their getters change the
 * profile. Changes that end without Flush() or SaveProfile() wait for a later one, such as the
 * flush in CommitLevelEnd().
 */
#include "progress/ProgressManager.h"

#include <algorithm>
#include <limits>

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/time/TimeText.h"
#include "progress/resources/Lives.h"
#include "progress/upgrades/UpgradeShopItem.h"

namespace Zuzuvidi {

namespace {

std::string BoosterKey(Boosters booster) {
    return EnumToString(booster) + ProgressManager::Count;
}

// The underscore keeps the two numbers apart: without it restaurant 1, level 12 and restaurant 11,
// level 2 would share the key "Tutor112".
std::string TutorKey(const char* prefix, int restNum, int levelNum) {
    return prefix + std::to_string(restNum) + "_" + std::to_string(levelNum);
}

// Counters stop at the largest int instead of wrapping round to negative numbers.
int SaturatingAdd(int value, int added) {
    // The sum is made in 64 bits because signed int overflow is undefined: 2147483647 + 1 is held
    // as 2147483648 and then clamped back to 2147483647. A negative value of added is held at the
    // lower end in the same way.
    return static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(value) + added,
                                                     std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Uses find rather than operator[], so asking for a level that was never set adds no entry to the
// map; a missing key counts as level 0.
int ReadMap(const std::map<std::string, std::int32_t>& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? 0 : found->second;
}

// These strings are the names of saved entries. A changed spelling, even of the double underscore
// in the rewarded key, would make existing entries read as their defaults.
constexpr const char* AdventureUnlockedKey = "DozzleLost_adv_unlocked";
constexpr const char* AdventureLevelKey = "DozzleLost_adv_";
constexpr const char* AdventureLivesKey = "DozzleLost_adv_Lives";
constexpr const char* AdventureTutorKey = "DozzleLost_adv_tutor";
constexpr const char* AdventureCompletedKey = "DozzleLost_adv_isCompleted";
constexpr const char* AchievementProgressKey = "Achievement_progress_";
constexpr const char* AchievementRewardedKey = "Achievement__rewarded_";

}  // namespace

// The services are kept by address and must outlive the manager. Construct() fills only pointers
// that are still null, so the ones given here win over the container's.
ProgressManager::ProgressManager(Profile::ProfileManager& profileManager, Engine::PreferenceStore& store,
                                 const Engine::WallClock& clock)
    : _profileManager(&profileManager), _store(&store), _clock(&clock) {}

// After the default constructor this has to run before the other methods, which dereference the
// three pointers without a check.
void ProgressManager::Construct(Engine::Container& container) {
    if (_profileManager == nullptr) {
        _profileManager = &container.Get<Profile::ProfileManager>();
    }
    if (_store == nullptr) {
        _store = &container.Get<Engine::PreferenceStore>();
    }
    if (_clock == nullptr) {
        _clock = &container.Get<const Engine::WallClock>();
    }
}

void ProgressManager::Start() {
    GrantStartingBoosters();
}

bool ProgressManager::GrantStartingBoosters() {
    // The grant marks itself with BonusMoneyCount; any value there, even 0, means it happened.
    if (_store->HasKey(BoosterKey(Boosters::BonusMoney))) {
        return false;
    }
    AddBoosters();
    return true;
}

// No pointer to a profile is kept between calls. Code that may run before a profile is active can
// ask ProfileIsNull() first.
Profile::PlayerProfile& ProgressManager::_profile() {
    return _profileManager->RequireProfile();
}

void ProgressManager::Flush() {
    _store->Save();
}

void ProgressManager::CommitLevelEnd() {
    // The flush comes first so that this level's changes are part of what the checkpoint moves
    // into the file.
    Flush();
    _store->Checkpoint();
}

// ----- profile access -----

bool ProgressManager::ProfileIsNull() const {
    return _profileManager->ActiveProfile() == nullptr;
}

void ProgressManager::SaveProfile() {
    _profileManager->Save();
}

// ----- level progress and tutorials -----

int ProgressManager::GetLevelNum(int restaurantNum) const {
    return _store->GetInt(LevelNum + std::to_string(restaurantNum), 0);
}

void ProgressManager::AddLevelNum(int restaurantNum) {
    // Not flushed here; CommitLevelEnd() can make the new count durable together with the level's
    // other changes.
    _store->SetInt(LevelNum + std::to_string(restaurantNum), SaturatingAdd(GetLevelNum(restaurantNum), 1));
}

void ProgressManager::SetLevelNum(int restaurantNum, int levelNum) {
    _store->SetInt(LevelNum + std::to_string(restaurantNum), levelNum);
}

int ProgressManager::GetRestNumForMap() const {
    // The later restaurant is tested first, so 50 levels in restaurant 2 give 3 even if restaurant
    // 1 stands at 10. With 49 and 30 the answer is 2.
    if (GetLevelNum(2) >= 50) {
        return 3;
    }
    if (GetLevelNum(1) >= 30) {
        return 2;
    }
    return 1;
}

void ProgressManager::TutorComplete(int restNum, int levelNum) {
    _store->SetInt(TutorKey("Tutor", restNum, levelNum), 1);
}

bool ProgressManager::IsTutorComplete(int restNum, int levelNum) const {
    return _store->GetInt(TutorKey("Tutor", restNum, levelNum), 0) == 1;
}

// The longer prefix keeps map tutorials apart from level tutorials with the same numbers:
// "MapTutor1_2" beside "Tutor1_2".
void ProgressManager::MapTutorComplete(int restNum, int levelNum) {
    _store->SetInt(TutorKey("MapTutor", restNum, levelNum), 1);
}

bool ProgressManager::IsMapTutorComplete(int restNum, int levelNum) const {
    return _store->GetInt(TutorKey("MapTutor", restNum, levelNum), 0) == 1;
}

// ----- currencies -----

int ProgressManager::GetResources(Resource res) const {
    return _store->GetInt(EnumToString(res), 0);
}

// Takes the new total, not a change, and stores it with no range check and no flush.
void ProgressManager::SetResources(Resource res, int value) {
    _store->SetInt(EnumToString(res), value);
}

// ----- boosters -----

int ProgressManager::GetBoosterCount(Boosters booster) const {
    return _store->GetInt(BoosterKey(booster), 0);
}

void ProgressManager::AddBoosterCount(Boosters booster, int value) {
    _store->SetInt(BoosterKey(booster), SaturatingAdd(GetBoosterCount(booster), value));
}

void ProgressManager::SubtractBoosterCount(Boosters booster) {
    // Spending from an empty stock writes 0 and reports nothing, so a caller that must know reads
    // the count first. A negative stock is lifted as well: -3 becomes 0.
    _store->SetInt(BoosterKey(booster), std::max(0, GetBoosterCount(booster) - 1));
}

void ProgressManager::AddBoosters() {
    // Raised before the loop, so a handler that reads the counts during the call sees the old
    // ones.
    BoosterBuyHandler.Invoke();
    for (Boosters booster :
         {Boosters::AutoDelivery, Boosters::BonusMoney, Boosters::BurnProtection, Boosters::InstantCooking}) {
        // Overwrites instead of adding: a stock of 8 would drop to 5. GrantStartingBoosters()
        // guards against a repeat through the BonusMoney entry written here.
        _store->SetInt(BoosterKey(booster), StartingBoosters);
    }
}

// ----- upgrades -----

std::string ProgressManager::UpgradeKey(int restaurantNum, UpgradeEnum upgrade) {
    return Upgrade + std::to_string(restaurantNum) + EnumToString(upgrade);
}

// Stations and food share one map in the profile; the different prefixes keep their entries from
// colliding.
std::string ProgressManager::FoodLevelKey(int restaurantNum, FoodComponentEnum food) {
    return FoodLevel + std::to_string(restaurantNum) + EnumToString(food);
}

int ProgressManager::GetUpgradeLevel(int restarauntNum, UpgradeEnum upgradeName) {
    return ReadMap(_profile().Upgrades, UpgradeKey(restarauntNum, upgradeName));
}

// The level is stored as given, with no range check. LastUpgrades keeps the earlier level until
// WriteLastUpgrades(), so the two sets of getters can differ in between.
void ProgressManager::SetUpgradeLevel(int restaurantNum, UpgradeEnum upgradeName, int upgradeLvl) {
    _profile().Upgrades.insert_or_assign(UpgradeKey(restaurantNum, upgradeName), upgradeLvl);
}

int ProgressManager::GetFoodLevel(int restaurantNum, FoodComponentEnum food) {
    return ReadMap(_profile().Upgrades, FoodLevelKey(restaurantNum, food));
}

void ProgressManager::SetFoodUpgradeLevel(int restaurantNum, FoodComponentEnum food, int upgradeLvl) {
    _profile().Upgrades.insert_or_assign(FoodLevelKey(restaurantNum, food), upgradeLvl);
}

// The station is tested first, so an item with both types enabled counts as a station. The -1 sets
// an item without a target apart from level 0, a target not yet upgraded.
int ProgressManager::GetItemUpgradeLevel(int /*restarauntNum*/, const UpgradeShopItem& shopItem) {
    if (shopItem.UpgradeType().Enabled()) {
        return GetUpgradeLevel(shopItem.RestarauntNum(), shopItem.UpgradeType().Value());
    }
    if (shopItem.FoodType().Enabled()) {
        return GetFoodLevel(shopItem.RestarauntNum(), shopItem.FoodType().Value());
    }
    return -1;
}

// Reads the copy made by the latest WriteLastUpgrades() under the same key as the current level: a
// station copied at 2 and then raised to 3 gives 2 here and 3 from GetUpgradeLevel().
int ProgressManager::GetLastUpgradeLevel(int restarauntNum, UpgradeEnum upgradeName) {
    return ReadMap(_profile().LastUpgrades, UpgradeKey(restarauntNum, upgradeName));
}

int ProgressManager::GetLastFoodLevel(int restaurantNum, FoodComponentEnum food) {
    return ReadMap(_profile().LastUpgrades, FoodLevelKey(restaurantNum, food));
}

// Has to pick station before food just as GetItemUpgradeLevel() does, or the two results would
// describe different targets for the same item.
int ProgressManager::GetLastItemUpgradeLevel(int /*restarauntNum*/, const UpgradeShopItem& shopItem) {
    if (shopItem.UpgradeType().Enabled()) {
        return GetLastUpgradeLevel(shopItem.RestarauntNum(), shopItem.UpgradeType().Value());
    }
    if (shopItem.FoodType().Enabled()) {
        return GetLastFoodLevel(shopItem.RestarauntNum(), shopItem.FoodType().Value());
    }
    return -1;
}

void ProgressManager::WriteLastUpgrades() {
    Profile::PlayerProfile& profile = _profile();
    // Assigning the whole map also removes entries that Upgrades does not have, so the two maps
    // are equal afterwards.
    profile.LastUpgrades = profile.Upgrades;
    SaveProfile();
}

// ----- deliveries -----

Profile::DeliveryNoteList& ProgressManager::GetDeliveryNotes() {
    Profile::PlayerProfile& profile = _profile();
    if (!profile.DeliveryNotes) {
        profile.DeliveryNotes.emplace();
    }
    // A delivery that started after now (the clock went back) starts again now, so it never waits longer
    // than it takes.
    const Engine::DateTime now = _clock->Now();
    for (const auto& note : *profile.DeliveryNotes) {
        if (now < note->StartTime) {
            // Takes the present moment but keeps the note's own Kind.
            note->StartTime = now.SpecifyKind(note->StartTime.Kind());
        }
    }
    return *profile.DeliveryNotes;
}

// The pointer must not be null, because GetDeliveryNotes() dereferences each entry on its next
// call.
void ProgressManager::AddDeliveryNote(std::shared_ptr<Profile::DeliveryNote> deliveryNote) {
    GetDeliveryNotes().push_back(std::move(deliveryNote));
}

void ProgressManager::RemoveDeliveryNote(const Profile::DeliveryNote& deliveryNote) {
    auto& notes = GetDeliveryNotes();
    // Compares addresses, so an equal copy of a stored note removes nothing, and a note that is
    // not in the list leaves it unchanged.
    const auto found = std::find_if(notes.begin(), notes.end(),
                                    [&](const auto& note) { return note.get() == &deliveryNote; });
    if (found != notes.end()) {
        // If the list held the last shared_ptr, this destroys the object deliveryNote refers to; a
        // caller without its own pointer must not use the reference afterwards.
        notes.erase(found);
    }
}

// ----- assistants and character icon -----

int ProgressManager::GetAssistLevel(GlimbleAssist assist) {
    const int index = ToIndex(assist);
    auto& info = _profile().AssistInfo;
    // The bound is the stored array's own size, so a value without a slot is logged and reads as
    // level 0 instead of indexing past the end. The cast keeps the comparison signed.
    if (index < 0 || index >= static_cast<int>(info.size())) {
        Engine::Log::Error(Engine::Log::Cat("Progress: assistant ", index, " outside AssistInfo"));
        return 0;
    }
    return info[static_cast<std::size_t>(index)];
}

void ProgressManager::AddAssistLevel(GlimbleAssist assist) {
    const int index = ToIndex(assist);
    auto& info = _profile().AssistInfo;
    if (index < 0 || index >= static_cast<int>(info.size())) {
        Engine::Log::Error(Engine::Log::Cat("Progress: assistant ", index, " outside AssistInfo"));
        return;
    }
    info[static_cast<std::size_t>(index)] += 1;
}

GlimbleAssist ProgressManager::GetCurrentAssist() {
    return _profile().GlimbleAssist;
}

void ProgressManager::SetGlimbleAssist(GlimbleAssist booster) {
    _profile().GlimbleAssist = booster;
    // Raised after the profile is changed, so a handler calling GetCurrentAssist() gets the new
    // choice. It fires even when the same assistant is set again.
    ChangeAssistHandler.Invoke(booster);
}

GlimbleEnum ProgressManager::GetSelectedGlimbleIcon() {
    // The profile keeps a plain integer. Its ReadJson() resets an undeclared number to 0, which
    // lets this cast stand without a check.
    return static_cast<GlimbleEnum>(_profile().SelectedIcon);
}

void ProgressManager::SetSelectedGlimbleIcon(GlimbleEnum glimble) {
    _profile().SelectedIcon = ToIndex(glimble);
    SaveProfile();
}

// ----- lives -----

int ProgressManager::GetLives() {
    // LifeTime marks the start of the running refill period. With 1 life and 70 minutes gone, 70 /
    // 30 gives 2 whole periods: lives become 3 and LifeTime moves on by 60 minutes, so the 10 left
    // over count towards the next life.
    Profile::PlayerProfile& profile = _profile();
    // No period runs while lives are full, so LifeTime is left as it is, however old;
    // SubtractLife() sets it when the full stock is broken.
    if (profile.Lives >= Lives::MaxLives) {
        return profile.Lives;
    }
    const Engine::DateTime now = _clock->Now();
    // A clock set back before the running period gives a negative count: one life is taken per whole 30
    // minutes and the period moves back by as much, so winding the clock back never earns lives.
    const std::int64_t minutes = (now - profile.LifeTime).WholeMinutes();
    // Integer division drops the remainder towards zero: -70 minutes give -2 periods, so two lives
    // go and LifeTime moves back 60 minutes. It is then still 10 minutes ahead of now, which the
    // last check removes.
    const std::int64_t periods = minutes / Lives::MinutesForLife;
    profile.Lives =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(profile.Lives + periods, 0, Lives::MaxLives));
    // Moves by whole periods instead of jumping to now, which would throw away the part of a
    // period already waited. An Unspecified kind becomes Local to match the clock.
    profile.LifeTime =
        profile.LifeTime.AddTicks(periods * Lives::MinutesForLife * Engine::TimeSpan::TicksPerMinute)
            .SpecifyKind(profile.LifeTime.Kind() == Engine::DateTimeKind::Unspecified
                             ? Engine::DateTimeKind::Local
                             : profile.LifeTime.Kind());
    // The part of a period the clock went back starts the period again: the countdown never runs longer
    // than one period.
    if (now < profile.LifeTime) {
        profile.LifeTime = now.SpecifyKind(profile.LifeTime.Kind());
    }
    return profile.Lives;
}

Engine::DateTime ProgressManager::GetLivesTime() {
    // Called for its side effect of bringing LifeTime up to the current period. With full lives it
    // changes nothing, and the time returned may be long past.
    GetLives();
    return _profile().LifeTime;
}

// Works on the stored count without applying the refill and leaves LifeTime alone, so a running
// countdown goes on. Periods already due are credited by the next GetLives(), unless lives are
// full by then.
void ProgressManager::AddLives(int lives) {
    Profile::PlayerProfile& profile = _profile();
    profile.Lives = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(profile.Lives) + lives, 0, Lives::MaxLives));
    SaveProfile();
}

void ProgressManager::SubtractLife() {
    const int lives = GetLives();
    Profile::PlayerProfile& profile = _profile();
    // Going from 5 to 4 starts a period now; with the old LifeTime the next GetLives() could give
    // the life straight back. Below 5 the running period is kept, so a second loss does not
    // restart the wait.
    if (lives >= Lives::MaxLives) {
        profile.LifeTime = _clock->Now();
    }
    profile.Lives = std::clamp(profile.Lives - 1, 0, Lives::MaxLives);
    SaveProfile();
}

// ----- reward products and notifications -----

Profile::RewardProductInfo& ProgressManager::GetRewardProductInfo(const std::string& productName) {
    return _profile().RewardProductsInfo[productName];
}

Engine::DateTime ProgressManager::GetNotifyTime(const std::string& id) {
    // An unknown id is entered with MinValue(), so this read can change the profile; an existing
    // time is left untouched.
    return _profile().NotifiesInfo.try_emplace(id, Engine::DateTime::MinValue()).first->second;
}

void ProgressManager::SetNotifyTime(const std::string& id) {
    _profile().NotifiesInfo.insert_or_assign(id, _clock->Now());
}

// ----- offers -----

Engine::DateTime ProgressManager::GetSugarOfferTime() {
    Profile::PlayerProfile& profile = _profile();
    // MinValue() marks an offer that has not started. Saving at once keeps the start from moving
    // later if the game ends before another save.
    if (profile.SugarOfferTime == Engine::DateTime::MinValue()) {
        profile.SugarOfferTime = _clock->Now();
        SaveProfile();
    }
    return profile.SugarOfferTime;
}

void ProgressManager::SetSugarOfferTime(Engine::DateTime time) {
    _profile().SugarOfferTime = time;
    SaveProfile();
}

Engine::DateTime ProgressManager::GetMasterOfferTime() {
    return _profile().MasterOfferTime;
}

void ProgressManager::SetMastersOfferTime(Engine::DateTime time) {
    _profile().MasterOfferTime = time;
    SaveProfile();
}

Engine::DateTime ProgressManager::GetMasterOfferTimeAccepted() {
    return _profile().MasterOfferTimeAccepted;
}

void ProgressManager::SetMastersOfferAcceptedTime(Engine::DateTime time) {
    _profile().MasterOfferTimeAccepted = time;
    SaveProfile();
}

bool ProgressManager::MastersHelpEnabled() {
    // Both bounds are strict: 2.5 days give true, while an accept time equal to now, or after it
    // because the clock went back, gives false.
    const double days = (_clock->Now() - _profile().MasterOfferTimeAccepted).TotalDays();
    return days > 0.0 && days < 3.0;
}

// ----- RavavudOziviz offer -----

int ProgressManager::GetRavavudOzivizUpgradeLevel() const {
    return _store->GetInt("RavavudOzivizUpgradeLevel", 0);
}

void ProgressManager::SetRavavudOzivizsUpgradeLevel(int level) {
    _store->SetInt("RavavudOzivizUpgradeLevel", level);
    Flush();
}

std::string ProgressManager::GetRavavudOzivizNextRewardTime() const {
    return _store->GetString("RavavudOzivizsNextRewardTime", "");
}

// Kept as the caller's own text, with no parsing or check of its format.
void ProgressManager::SetRavavudOzivizNextRewardTime(std::string_view time) {
    _store->SetString("RavavudOzivizsNextRewardTime", time);
    Flush();
}

// ----- daily rewards -----

std::string ProgressManager::GetLastDailyRewardDate() const {
    return _store->GetString("DailyRewardLastDate", "");
}

void ProgressManager::SetLastDailyRewardDate(Engine::DateTime date) {
    _store->SetString("DailyRewardLastDate", Engine::FormatTicks(date));
    Flush();
}

int ProgressManager::GetDailyRewardLevel() const {
    return _store->GetInt("DailyRewardLevel", 0);
}

void ProgressManager::SetLastDailyRewardLevel(int level) {
    _store->SetInt("DailyRewardLevel", level);
    Flush();
}

// ----- adventure -----

int ProgressManager::GetDozzleLostAdventureUnlocked() const {
    return _store->GetInt(AdventureUnlockedKey, 0);
}

void ProgressManager::SetDozzleLostAdventureUnlocked(int value) {
    _store->SetInt(AdventureUnlockedKey, value);
    Flush();
}

int ProgressManager::GetAdventure_0Level() const {
    return _store->GetInt(AdventureLevelKey, 0);
}

void ProgressManager::SetAdventure_0Level(int level) {
    _store->SetInt(AdventureLevelKey, level);
    Flush();
}

void ProgressManager::AddAdventure0LevelNum() {
    // Unlike SetAdventure_0Level(), this does not flush, so the step waits for a later one.
    _store->SetInt(AdventureLevelKey, SaturatingAdd(GetAdventure_0Level(), 1));
}

void ProgressManager::ResetAdventure0() {
    // Only level and lives start again; the unlocked, tutorial and completed entries outlast a
    // reset.
    SetAdventure_0Level(0);
    _store->SetInt(AdventureLivesKey, AdventureStartLives);
    Flush();
}

int ProgressManager::GetAdventure0Lives() const {
    // A missing entry means a full start of 3, so the first loss on a new store writes 2.
    return _store->GetInt(AdventureLivesKey, AdventureStartLives);
}

// Adventure lives are a plain counter in the store, with neither the cap nor the timed refill of
// the profile's lives.
void ProgressManager::AddAdventureLives(int lives) {
    _store->SetInt(AdventureLivesKey, SaturatingAdd(GetAdventure0Lives(), lives));
    Flush();
}

void ProgressManager::SubtractAdventure0Life() {
    // A loss at 0 stores -1, so a test for the end has to accept values below 0.
    const int lives = SaturatingAdd(GetAdventure0Lives(), -1);
    _store->SetInt(AdventureLivesKey, lives);
    Flush();
    Engine::Log::Info(Engine::Log::Cat("DozzleLost_adv_Lives: ", lives));
}

void ProgressManager::CompleteAdventureTutor(int index) {
    _store->SetInt(AdventureTutorKey + std::to_string(index), 1);
    Flush();
}

int ProgressManager::IsAdventureTutorCompleted(int index) const {
    return _store->GetInt(AdventureTutorKey + std::to_string(index), 0);
}

int ProgressManager::GetAdventure0IsCompleted() const {
    return _store->GetInt(AdventureCompletedKey, 0);
}

void ProgressManager::SetAdventure0Completed() {
    _store->SetInt(AdventureCompletedKey, 1);
    Flush();
}

// The argument is the complete store key and gets no prefix, so it must not match the key of an
// unrelated entry.
void ProgressManager::SetAdventureLevel(std::string_view adventure, int level) {
    _store->SetInt(adventure, level);
    Flush();
}

int ProgressManager::GetAdventureLevel(std::string_view adventure) const {
    return _store->GetInt(adventure, 0);
}

// ----- achievements -----

void ProgressManager::SetAchievementProgress(std::string_view type, int added) {
    // The value named added replaces the stored progress: with 7 stored, 3 gives 3 here but 10 in
    // IncrementAchievementProgress().
    _store->SetInt(AchievementProgressKey + std::string(type), added);
    Flush();
}

void ProgressManager::IncrementAchievementProgress(std::string_view type, int added) {
    _store->SetInt(AchievementProgressKey + std::string(type),
                   SaturatingAdd(GetAchievementProgress(type), added));
    Flush();
}

int ProgressManager::GetAchievementProgress(std::string_view type) const {
    return _store->GetInt(AchievementProgressKey + std::string(type), 0);
}

// The reward mark is an entry separate from the progress; setting it neither checks nor changes
// the count.
void ProgressManager::SetAchievementAsRewarded(std::string_view type) {
    _store->SetInt(AchievementRewardedKey + std::string(type), 1);
    Flush();
}

int ProgressManager::GetAchievementIsRewarded(std::string_view type) const {
    return _store->GetInt(AchievementRewardedKey + std::string(type), 0);
}

}  // namespace Zuzuvidi
