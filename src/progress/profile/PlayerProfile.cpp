/*
 * Holds the timing of deliveries, the comparison of profiles and their passage to and from JSON.
 * Reading and writing both walk VisitStoredFields(), so one field list serves both directions;
 * only the delivery notes, an optional list of shared pointers, take a path of their own. Problems
 * found while reading are collected and the remaining fields are still read, after which
 * ProfileFromJson() turns the collected errors into a status. SameContent() names its fields
 * itself, so a new field that should count there has to be added by hand.
 */
#include "progress/profile/PlayerProfile.h"

#include <algorithm>
#include <cmath>

#include "progress/resources/Lives.h"

namespace Zuzuvidi::Profile {

bool DeliveryNote::IsComplete(const Engine::WallClock& clock) const {
    // The added second completes a delivery slightly early. With a Duration of 60, 58.6 seconds
    // round to 59 and 59 + 1 reaches 60, while 58.5 rounds to the even 58 and does not.
    const double elapsed = (clock.Now() - StartTime).TotalSeconds();
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return std::nearbyint(elapsed) + 1.0 >= static_cast<double>(Duration);
}

std::int32_t DeliveryNote::GetSecondsLeft(const Engine::WallClock& clock) const {
    const double left = static_cast<double>(Duration) - (clock.Now() - StartTime).TotalSeconds();
    // Drops the fraction, so 1.4 seconds left give 1. The result is not held at 0: a Duration of
    // 60 after 75 seconds gives -15.
    return static_cast<std::int32_t>(std::trunc(left));
}

// Finds the name by exact match; a name without an entry gives 0, just as a stored count of 0
// does.
float PlayerProfile::GetPersistentResourceCount(std::string_view resourceName) const {
    for (const auto& resource : _persistentResources) {
        if (resource.Name == resourceName) {
            return resource.Count;
        }
    }
    return 0.0f;
}

void PlayerProfile::SavePersistentResourceCount(std::string_view resourceName, float resourceCount) {
    // Changing an entry in place keeps one entry per name, which matters because the getter
    // returns the first match.
    for (auto& resource : _persistentResources) {
        if (resource.Name == resourceName) {
            resource.Count = resourceCount;
            return;
        }
    }
    _persistentResources.emplace_back(std::string(resourceName), resourceCount);
}

namespace {

// Walks both maps in step, which works because std::map is ordered by key and the sizes were found
// equal. Written out by hand so that dates are compared with Identical() instead of ==.
bool SameDates(const std::map<std::string, Engine::DateTime>& a,
               const std::map<std::string, Engine::DateTime>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        if (ia->first != ib->first || !ia->second.Identical(ib->second)) {
            return false;
        }
    }
    return true;
}

// Compares the notes' contents in list order, not their pointers, so separately created notes can
// match. A missing list differs from an empty one, and a null entry matches only another null.
bool SameNotes(const std::optional<DeliveryNoteList>& a, const std::optional<DeliveryNoteList>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    if (!a) {
        return true;
    }
    if (a->size() != b->size()) {
        return false;
    }
    for (std::size_t i = 0; i < a->size(); ++i) {
        const DeliveryNote* x = (*a)[i].get();
        const DeliveryNote* y = (*b)[i].get();
        if ((x == nullptr) != (y == nullptr)) {
            return false;
        }
        if (x != nullptr &&
            (x->Name != y->Name || !x->StartTime.Identical(y->StartTime) || x->Duration != y->Duration)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool PlayerProfile::SameContent(const PlayerProfile& other) const {
    return PlayerName == other.PlayerName && AssistInfo == other.AssistInfo &&
           Fullscreen == other.Fullscreen && IsSound == other.IsSound && IsMusic == other.IsMusic &&
           SugarOfferShown == other.SugarOfferShown && SelectedIcon == other.SelectedIcon &&
           Lives == other.Lives && LifeTime.Identical(other.LifeTime) &&
           SameNotes(DeliveryNotes, other.DeliveryNotes) && GlimbleAssist == other.GlimbleAssist &&
           Upgrades == other.Upgrades && RewardProductsInfo == other.RewardProductsInfo &&
           LastUpgrades == other.LastUpgrades && SameDates(NotifiesInfo, other.NotifiesInfo) &&
           SugarOfferTime.Identical(other.SugarOfferTime) &&
           MasterOfferTimeAccepted.Identical(other.MasterOfferTimeAccepted) &&
           MasterOfferTime.Identical(other.MasterOfferTime);
}

void ReadJson(Engine::JsonObjectReader& reader, DeliveryNote& note) {
    VisitStoredFields(note, [&](std::string_view name, auto& field) { reader.Read(name, field); });
}

void WriteJson(Engine::JsonObjectWriter& writer, const DeliveryNote& note) {
    VisitStoredFields(note, [&](std::string_view name, const auto& field) { writer.Write(name, field); });
}

void ReadJson(Engine::JsonObjectReader& reader, RewardProductInfo& info) {
    VisitStoredFields(info, [&](std::string_view name, auto& field) { reader.Read(name, field); });
}

void WriteJson(Engine::JsonObjectWriter& writer, const RewardProductInfo& info) {
    VisitStoredFields(info, [&](std::string_view name, const auto& field) { writer.Write(name, field); });
}

namespace {

// A note that cannot be read is dropped rather than kept as an empty one; null stays null.
void ReadDeliveryNotes(Engine::JsonObjectReader& reader, std::string_view name,
                       std::optional<DeliveryNoteList>& out) {
    const Engine::Json* member = reader.Find(name);
    // An absent member leaves the list as it was, while an explicit null clears it.
    if (member == nullptr) {
        return;
    }
    if (member->is_null()) {
        out.reset();
        return;
    }
    const std::string path = reader.FieldPath(name);
    if (!member->is_array()) {
        reader.Context().Error(path, "expected an array or null, found " + Engine::JsonTypeName(*member));
        return;
    }
    // Built aside and moved in at the end, so the old list is replaced as a whole. A member of the
    // wrong type returns earlier and leaves it untouched.
    DeliveryNoteList notes;
    for (std::size_t i = 0; i < member->size(); ++i) {
        auto note = std::make_shared<DeliveryNote>();
        // The path uses the index in the JSON array, so an error still points to the right entry
        // after earlier ones were dropped.
        if (Engine::ReadJsonValue((*member)[i], *note, reader.Context(), Engine::JsonIndexPath(path, i))) {
            notes.push_back(std::move(note));
        }
    }
    out = std::move(notes);
}

// A missing list becomes null and an empty one [], the same distinction ReadDeliveryNotes() makes
// on the way back.
Engine::Json WriteDeliveryNotes(const std::optional<DeliveryNoteList>& notes,
                                const Engine::JsonContext& context) {
    if (!notes) {
        return Engine::Json(nullptr);
    }
    Engine::Json array = Engine::Json::array();
    for (const auto& note : *notes) {
        array.push_back(note ? Engine::WriteJsonValue(*note, context) : Engine::Json(nullptr));
    }
    return array;
}

}  // namespace

void ReadJson(Engine::JsonObjectReader& reader, PlayerProfile& profile) {
    VisitStoredFields(profile, [&](std::string_view name, auto& field) {
        // The branch is chosen at compile time for each field's type, so the general Read() is
        // never instantiated for the note list.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::optional<DeliveryNoteList>>) {
            ReadDeliveryNotes(reader, name, field);
        } else {
            reader.Read(name, field);
        }
    });

    // Values the game indexes with or relies on being in range; a value outside is damage, not data.
    if (!IsDeclared(profile.GlimbleAssist)) {
        // Reported before the reset because the message quotes the bad value. The error also makes
        // ProfileFromJson() return Damaged, although the corrected profile can be used.
        reader.Error("GlimbleAssist", "value " + std::to_string(ToIndex(profile.GlimbleAssist)) +
                                          " is not an assistant (0 to " +
                                          std::to_string(EnumCount<::Zuzuvidi::GlimbleAssist> - 1) + ")");
        profile.GlimbleAssist = ::Zuzuvidi::GlimbleAssist::None;
    }
    if (!IsDeclared(static_cast<GlimbleEnum>(profile.SelectedIcon))) {
        reader.Error("SelectedIcon", "value " + std::to_string(profile.SelectedIcon) +
                                         " is not a character (0 to " +
                                         std::to_string(EnumCount<GlimbleEnum> - 1) + ")");
        profile.SelectedIcon = 0;
    }
    if (profile.Lives < 0 || profile.Lives > Lives::MaxLives) {
        // A bad count moves to the nearest bound instead of a fixed fallback: with a maximum of 5,
        // 9 becomes 5 and -2 becomes 0.
        const int kept = std::clamp(profile.Lives, 0, Lives::MaxLives);
        reader.Error("Lives", "value " + std::to_string(profile.Lives) + " is outside 0 to " +
                                  std::to_string(Lives::MaxLives) + "; " + std::to_string(kept) + " is used");
        profile.Lives = kept;
    }
}

void WriteJson(Engine::JsonObjectWriter& writer, const PlayerProfile& profile) {
    VisitStoredFields(profile, [&](std::string_view name, const auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::optional<DeliveryNoteList>>) {
            writer.Result()[std::string(name)] = WriteDeliveryNotes(field, writer.Context());
        } else {
            writer.Write(name, field);
        }
    });
}

std::string ProfileToJson(const PlayerProfile& profile, const Engine::WallClock& clock) {
    Engine::JsonContext context{"Profile", nullptr, &clock};
    return Engine::RecordToJsonText(profile, context);
}

ProfileReadResult ProfileFromJson(std::string_view text, const Engine::WallClock& clock,
                                  const std::string& source) {
    ProfileReadResult result;
    // The context points at the result's own error list, so problems found deep inside a field
    // reach the caller.
    Engine::JsonContext context{source, &result.errors, &clock};
    const std::optional<Engine::Json> parsed = Engine::ParseJson(text, source, result.errors);
    if (!parsed) {
        // Unreadable means that no field was taken and the profile still has its initial values.
        result.status = ProfileReadStatus::Unreadable;
        return result;
    }
    if (!parsed->is_object()) {
        result.errors.Add(source, "", "expected a JSON object, found " + Engine::JsonTypeName(*parsed));
        result.status = ProfileReadStatus::Unreadable;
        return result;
    }
    Engine::ReadJsonValue(*parsed, result.profile, context, {});
    // One reported problem is enough for Damaged, even if it was only a corrected number of lives;
    // the fields that could be read are in the profile.
    result.status = result.errors.Empty() ? ProfileReadStatus::Read : ProfileReadStatus::Damaged;
    return result;
}

}  // namespace Zuzuvidi::Profile
