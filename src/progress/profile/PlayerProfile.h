#pragma once
// The player's long-lived record, stored as one JSON text under the preference key "Profile". Its public
// fields, in declaration order, are exactly the members of the stored object; a member the text lacks keeps
// the default set here, a member the record does not declare is dropped on reading.
//
// Date-times are local-clock values written in the ISO 8601 round-trip form with their UTC offset (the
// minimum date-time, of unspecified kind, is written without one); a value read with an offset is converted
// to the device's local time.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/Enums.h"
#include "engine/ContentErrors.h"
#include "engine/json/Json.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"

namespace Zuzuvidi::Profile {

// An upgrade bought and still on its way. Name is the catalogue item's asset name followed by its restaurant
// number ("Grill2").
class DeliveryNote {
public:
    DeliveryNote() = default;
    DeliveryNote(std::string name, Engine::DateTime startTime, std::int32_t duration)
        : Name(std::move(name)), StartTime(startTime), Duration(duration) {}

    std::string Name;
    Engine::DateTime StartTime;  // local clock
    std::int32_t Duration = 0;   // seconds

    // Complete when the elapsed seconds, rounded to the nearest whole number (halves to even), plus one reach
    // Duration.
    bool IsComplete(const Engine::WallClock& clock) const;
    // Duration minus the elapsed seconds, the difference truncated toward zero.
    std::int32_t GetSecondsLeft(const Engine::WallClock& clock) const;
};

// The notes on their way. Notes are shared so that a caller's handle names the very note to remove.
using DeliveryNoteList = std::vector<std::shared_ptr<DeliveryNote>>;

// State of one product paid for with rewarded advertisements.
struct RewardProductInfo {
    std::int32_t Seconds = 0;  // cool-down interval
    Engine::DateTime LastGetTime;
    std::int32_t AdsLeft = 0;  // advertisements still to watch
    std::int32_t Price = 0;    // advertisements needed per purchase
    bool IsInited = false;

    bool operator==(const RewardProductInfo& other) const {
        return Seconds == other.Seconds && LastGetTime.Identical(other.LastGetTime) &&
               AdsLeft == other.AdsLeft && Price == other.Price && IsInited == other.IsInited;
    }
};

// A named amount kept with the profile in memory only.
struct PeristentResource {
    PeristentResource(std::string name, float count) : Name(std::move(name)), Count(count) {}
    std::string Name;
    float Count = 0.0f;
};

class PlayerProfile {
public:
    PlayerProfile() = default;

    std::string PlayerName = "Player";
    std::array<std::int32_t, 4> AssistInfo{0, 0, 0, 0};  // indexed by GlimbleAssist; element 0 stays 0
    bool Fullscreen = true;
    bool IsSound = true;
    bool IsMusic = true;
    bool SugarOfferShown = false;
    std::int32_t SelectedIcon = 0;  // a GlimbleEnum value
    std::int32_t Lives = 5;
    Engine::DateTime LifeTime;                      // start of the running life-refill period
    std::optional<DeliveryNoteList> DeliveryNotes;  // null until first accessed
    ::Zuzuvidi::GlimbleAssist GlimbleAssist = ::Zuzuvidi::GlimbleAssist::None;
    std::map<std::string, std::int32_t> Upgrades;
    std::map<std::string, RewardProductInfo> RewardProductsInfo;
    std::map<std::string, std::int32_t> LastUpgrades;
    std::map<std::string, Engine::DateTime> NotifiesInfo;
    Engine::DateTime SugarOfferTime;
    Engine::DateTime MasterOfferTimeAccepted;
    Engine::DateTime MasterOfferTime;

    // The in-memory list of named amounts (never stored).
    float GetPersistentResourceCount(std::string_view resourceName) const;
    void SavePersistentResourceCount(std::string_view resourceName, float resourceCount);

    // Same stored content (date-times compared with their kinds; notes by value).
    bool SameContent(const PlayerProfile& other) const;

private:
    std::vector<PeristentResource> _persistentResources;
};

// The stored members of each record, in their stored order: the one list that reading and writing both walk,
// so a member cannot be written under one name and read under another. `visit(name, field)` is called once
// per member; Record is the record or its const form.
template <typename Record, typename Visit>
void VisitStoredFields(Record& note,
                       Visit&& visit) requires std::is_same_v<std::remove_const_t<Record>, DeliveryNote> {
    visit("Name", note.Name);
    visit("StartTime", note.StartTime);
    visit("Duration", note.Duration);
}

template <typename Record, typename Visit>
void VisitStoredFields(
    Record& info, Visit&& visit) requires std::is_same_v<std::remove_const_t<Record>, RewardProductInfo> {
    visit("Seconds", info.Seconds);
    visit("LastGetTime", info.LastGetTime);
    visit("AdsLeft", info.AdsLeft);
    visit("Price", info.Price);
    visit("IsInited", info.IsInited);
}

template <typename Record, typename Visit>
void VisitStoredFields(Record& profile,
                       Visit&& visit) requires std::is_same_v<std::remove_const_t<Record>, PlayerProfile> {
    visit("PlayerName", profile.PlayerName);
    visit("AssistInfo", profile.AssistInfo);
    visit("Fullscreen", profile.Fullscreen);
    visit("IsSound", profile.IsSound);
    visit("IsMusic", profile.IsMusic);
    visit("SugarOfferShown", profile.SugarOfferShown);
    visit("SelectedIcon", profile.SelectedIcon);
    visit("Lives", profile.Lives);
    visit("LifeTime", profile.LifeTime);
    visit("DeliveryNotes", profile.DeliveryNotes);
    visit("GlimbleAssist", profile.GlimbleAssist);
    visit("Upgrades", profile.Upgrades);
    visit("RewardProductsInfo", profile.RewardProductsInfo);
    visit("LastUpgrades", profile.LastUpgrades);
    visit("NotifiesInfo", profile.NotifiesInfo);
    visit("SugarOfferTime", profile.SugarOfferTime);
    visit("MasterOfferTimeAccepted", profile.MasterOfferTimeAccepted);
    visit("MasterOfferTime", profile.MasterOfferTime);
}

// The stored text: one compact JSON object, members in declaration order.
std::string ProfileToJson(const PlayerProfile& profile, const Engine::WallClock& clock);

// The outcome of reading a stored text.
enum class ProfileReadStatus {
    Read,        // every member present was read
    Damaged,     // the text is a JSON object but some members had the wrong form (they kept their defaults)
    Unreadable,  // not JSON, or not a JSON object: nothing could be read
};

struct ProfileReadResult {
    ProfileReadStatus status = ProfileReadStatus::Read;
    PlayerProfile profile;
    Engine::ContentErrors errors{"Profile"};  // what was wrong, naming the member
};

// Reads a stored text. `source` names it in error texts (for example "Profile").
ProfileReadResult ProfileFromJson(std::string_view text, const Engine::WallClock& clock,
                                  const std::string& source = "Profile");

// JSON mapping of the nested records (found by the engine's JSON helpers).
void ReadJson(Engine::JsonObjectReader& reader, DeliveryNote& note);
void WriteJson(Engine::JsonObjectWriter& writer, const DeliveryNote& note);
void ReadJson(Engine::JsonObjectReader& reader, RewardProductInfo& info);
void WriteJson(Engine::JsonObjectWriter& writer, const RewardProductInfo& info);
void ReadJson(Engine::JsonObjectReader& reader, PlayerProfile& profile);
void WriteJson(Engine::JsonObjectWriter& writer, const PlayerProfile& profile);

}  // namespace Zuzuvidi::Profile
