/*
 * Turns the JSON text of a level scene into a LevelSceneLayout, or into reported errors and no
 * layout. LoadLevelSceneLayout parses the text and hands each section to a small reader, which
 * fills its own struct and reports problems under a path such as "stations[2].slots[0]". The
 * readers mostly carry on after a bad field, so one run can report many mistakes. Rules that span
 * sections, such as stations naming each other, are checked once everything is read, and the error
 * count then decides whether the layout is returned.
 */
#include "scenes/LevelSceneLayout.h"

#include <algorithm>
#include <cctype>

#include "progress/upgrades/UpgradeShopItem.h"

namespace Zuzuvidi {
namespace {

// Both coordinates are read before the results are joined, so a point with a bad x and a bad y
// gets both reported.
bool ReadPoint(ConfigReader& reader, const Json& value, const std::string& path, LayoutPoint& out) {
    if (!reader.ExpectObject(value, path, {"x", "y"})) {
        return false;
    }
    bool ok = reader.RequiredField(value, path, "x", out.x);
    return reader.RequiredField(value, path, "y", out.y) && ok;
}

// Unlike a point, a size is a two-number array. The tests run in order: the array and length
// checks must pass before value[0] and value[1] may be touched. On a size of 0 or less, out
// already holds the rejected numbers, so callers must go by the return value.
bool ReadSize(ConfigReader& reader, const Json& value, const std::string& path, Engine::Vector2& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        reader.Error(path, "expected [width, height]");
        return false;
    }
    out = {value[0].get<float>(), value[1].get<float>()};
    if (out.x <= 0.0f || out.y <= 0.0f) {
        reader.Error(path, "width and height must be above 0");
        return false;
    }
    return true;
}

// A sound is named by its file under audio/ without the extension; only a plain name, so content cannot
// point the player at a file outside that folder.
bool CheckClipName(ConfigReader& reader, const std::string& path, const std::string& clip) {
    // all_of is true for an empty string, hence the separate test. The cast matters because
    // isalnum is undefined for negative values, which a plain char can hold for non-ASCII bytes.
    // "grill_2" passes, while "../grill" fails on its first dot.
    const bool plain = !clip.empty() && std::all_of(clip.begin(), clip.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
    });
    if (!plain) {
        reader.Error(path, "\"" + clip + "\" is not a sound name (letters, digits and _ only)");
    }
    return plain;
}

// Reads a list by calling readOne on each element with an indexed path. An element that fails is
// left out and the rest are still read, so out can be shorter than the list in the document while
// the result is false. An absent list is an error only when required; otherwise out stays
// untouched and the result is true.
template <typename T, typename ReadOne>
bool ReadList(ConfigReader& reader, const Json& object, const std::string& path, std::string_view key,
              std::vector<T>& out, ReadOne readOne, bool required) {
    const auto it = object.find(key);
    // Root fields come with an empty path and must not start with a dot: "stations" at the root,
    // but "stations[0].slots" inside a station.
    const std::string fieldPath = path.empty() ? std::string(key) : path + "." + std::string(key);
    if (it == object.end()) {
        if (required) {
            reader.Error(fieldPath, "required field is missing");
        }
        return !required;
    }
    if (!it->is_array()) {
        reader.Error(fieldPath, "expected a list");
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < it->size(); ++i) {
        // Each element starts from a fresh T, so optional fields missing from one entry get the
        // type's defaults and not the previous entry's values.
        T item{};
        if (readOne(reader, (*it)[i], fieldPath + "[" + std::to_string(i) + "]", item)) {
            out.push_back(std::move(item));
        } else {
            ok = false;
        }
    }
    return ok;
}

bool ReadLook(ConfigReader& reader, const Json& value, const std::string& path, StationLook& out) {
    if (!reader.ExpectObject(value, path, {"position", "size"})) {
        return false;
    }
    // Both keys must be known to exist before value["position"] and value["size"] below, since
    // indexing a const JSON object with a missing key is undefined.
    if (!value.contains("position") || !value.contains("size")) {
        reader.Error(path, "a look needs a position and a size");
        return false;
    }
    return ReadPoint(reader, value["position"], path + ".position", out.position) &&
           ReadSize(reader, value["size"], path + ".size", out.size);
}

// Reads one station and the rules that concern it alone; whether "next" names a real station is
// left to LoadLevelSceneLayout. Each call stands before "&& ok" so that it runs even after an
// earlier failure. The key list names every field read here and has to be kept in step with them.
bool ReadStation(ConfigReader& reader, const Json& value, const std::string& path, StationLayout& out) {
    if (!reader.ExpectObject(value, path,
                             {"name", "upgrade", "sprite", "position", "size", "slotSprite", "slotSize",
                              "slots", "acceptableDishes", "cookTime", "burnTime", "burnable", "next",
                              "flyable", "generator", "looks", "cookingSound"})) {
        return false;
    }
    bool ok = reader.RequiredField(value, path, "name", out.name);
    ok = reader.Field(value, path, "upgrade", out.upgrade) && ok;
    ok = reader.Field(value, path, "sprite", out.sprite) && ok;
    if (value.contains("position")) {
        ok = ReadPoint(reader, value["position"], path + ".position", out.position) && ok;
    }
    if (value.contains("size")) {
        ok = ReadSize(reader, value["size"], path + ".size", out.size) && ok;
    }
    ok = reader.Field(value, path, "slotSprite", out.slotSprite) && ok;
    if (value.contains("slotSize")) {
        ok = ReadSize(reader, value["slotSize"], path + ".slotSize", out.slotSize) && ok;
    }
    ok = ReadList(reader, value, path, "slots", out.slots, ReadPoint, true) && ok;
    // ReadList accepts an empty list, so the minimum of one slot is enforced here. The test is
    // skipped once something has failed, which keeps a missing list from being reported twice.
    if (ok && out.slots.empty()) {
        reader.Error(path + ".slots", "a station needs at least one slot");
        ok = false;
    }
    ok = reader.RequiredField(value, path, "acceptableDishes", out.acceptableDishes) && ok;
    ok = reader.Field(value, path, "cookTime", out.cookTime) && ok;
    ok = reader.Field(value, path, "burnTime", out.burnTime) && ok;
    ok = reader.Field(value, path, "burnable", out.burnable) && ok;
    ok = reader.Field(value, path, "next", out.next) && ok;
    ok = reader.Field(value, path, "flyable", out.flyable) && ok;
    ok = reader.Field(value, path, "generator", out.generator) && ok;
    ok = ReadList(reader, value, path, "looks", out.looks, ReadLook, false) && ok;
    // Looks go with upgrade levels: a station without an upgrade may have none, and one with an
    // upgrade has either none or exactly MaxLvl + 1. If MaxLvl were 3, four looks would pass and
    // three would not. An empty list counts the same as no list.
    if (!out.looks.empty() && out.upgrade.empty()) {
        reader.Error(path + ".looks", "a station without an upgrade has one look; give position and size");
        ok = false;
    } else if (!out.looks.empty() && out.looks.size() != UpgradeShopItem::MaxLvl + 1) {
        reader.Error(path + ".looks", "has " + std::to_string(out.looks.size()) +
                                          " entries; one per upgrade level needs " +
                                          std::to_string(UpgradeShopItem::MaxLvl + 1));
        ok = false;
    }
    ok = reader.Field(value, path, "cookingSound", out.cookingSound) && ok;
    // CheckClipName rejects an empty name, so it is asked only when the station names a cooking
    // sound.
    if (!out.cookingSound.empty()) {
        ok = CheckClipName(reader, path + ".cookingSound", out.cookingSound) && ok;
    }
    // Seconds is asked only if the value is not negative, so a negative time gets one message from
    // this line. The same holds for the burn time below.
    ok = reader.NotNegative(path + ".cookTime", out.cookTime) &&
         reader.Seconds(path + ".cookTime", out.cookTime) && ok;
    ok = reader.NotNegative(path + ".burnTime", out.burnTime) &&
         reader.Seconds(path + ".burnTime", out.burnTime) && ok;
    // A burn time of 0 is accepted only while the station is not burnable.
    if (out.burnable && out.burnTime <= 0.0f) {
        reader.Error(path + ".burnTime", "a burnable station needs a burn time above 0");
        ok = false;
    }
    return ok;
}

// The station is kept as a plain name here. It can be checked only when the whole station list is
// loaded, which LoadLevelSceneLayout does at its end.
bool ReadSource(ConfigReader& reader, const Json& value, const std::string& path, SourceLayout& out) {
    if (!reader.ExpectObject(value, path, {"component", "station", "position"})) {
        return false;
    }
    bool ok = reader.RequiredField(value, path, "component", out.component);
    ok = reader.RequiredField(value, path, "station", out.station) && ok;
    if (value.contains("position")) {
        ok = ReadPoint(reader, value["position"], path + ".position", out.position) && ok;
    } else {
        reader.Error(path + ".position", "required field is missing");
        ok = false;
    }
    return ok;
}

// Patience has to be above 0, while tips may be 0.
bool ReadBehaviour(ConfigReader& reader, const Json& value, const std::string& path, BehaviourLayout& out) {
    if (!reader.ExpectObject(value, path, {"waitingTime", "tips", "onlyOneOrder", "anyOrder"})) {
        return false;
    }
    bool ok = reader.RequiredField(value, path, "waitingTime", out.waitingTime);
    ok = reader.Field(value, path, "tips", out.tips) && ok;
    ok = reader.Field(value, path, "onlyOneOrder", out.onlyOneOrder) && ok;
    ok = reader.Field(value, path, "anyOrder", out.anyOrder) && ok;
    if (out.waitingTime <= 0.0f) {
        reader.Error(path + ".waitingTime", "patience must be above 0 seconds");
        ok = false;
    }
    ok = reader.Seconds(path + ".waitingTime", out.waitingTime) && ok;
    return reader.NotNegative(path + ".tips", out.tips) && ok;
}

bool ReadArt(ConfigReader& reader, const Json& value, const std::string& path, LevelSceneArt& out) {
    if (!reader.ExpectObject(
            value, path,
            {"walkers", "orders", "components", "sourceTray", "trash", "smoke", "ground", "roof", "body"})) {
        return false;
    }
    bool ok = true;
    // The pairs hold pointers, so although each pair is copied into the loop variables, the value
    // read lands in out. A further required art name needs a pair here and an entry in the key
    // list above.
    for (auto [key, field] :
         {std::pair{"walkers", &out.walkers}, std::pair{"orders", &out.orders},
          std::pair{"components", &out.components}, std::pair{"sourceTray", &out.sourceTray},
          std::pair{"trash", &out.trash}, std::pair{"smoke", &out.smoke}, std::pair{"ground", &out.ground}}) {
        if (!reader.RequiredField(value, path, key, *field)) {
            // The empty test comes first because back() on an empty string is undefined.
            // "art/walkers" passes and "art/walkers/" is rejected.
            ok = false;
        } else if (field->empty() || field->back() == '/') {
            reader.Error(path + "." + key,
                         "expected an art name without a trailing \"/\", got \"" + *field + "\"");
            ok = false;
        }
    }
    // The truck's roof and body, seen only on screens taller than the kitchen; a truck may go without them.
    for (auto [key, field] : {std::pair{"roof", &out.roof}, std::pair{"body", &out.body}}) {
        // Here an empty name is accepted and only a trailing slash is an error.
        if (!reader.Field(value, path, key, *field)) {
            ok = false;
        } else if (!field->empty() && field->back() == '/') {
            reader.Error(path + "." + key,
                         "expected an art name without a trailing \"/\", got \"" + *field + "\"");
            ok = false;
        }
    }
    return ok;
}

}  // namespace

// Looks a station up by exact name and returns null if there is none. The pointer leads into the
// stations vector, so it must not be kept across a change to that vector.
const StationLayout* LevelSceneLayout::Station(const std::string& name) const {
    for (const auto& station : stations) {
        if (station.name == name) {
            return &station;
        }
    }
    return nullptr;
}

// Text that does not parse, or a root that fails its object check, ends the load at once. After
// that the readers' results are mostly ignored on purpose: they report their own errors, and the
// count at the end settles the outcome.
std::optional<LevelSceneLayout> LoadLevelSceneLayout(std::string_view text, const std::string& address,
                                                     Engine::ContentErrors& errors) {
    ConfigReader reader(address, errors);
    const auto document = reader.Parse(text);
    if (!document) {
        return std::nullopt;
    }
    // A reference into document, which therefore has to live as long as root is used.
    const Json& root = *document;
    if (!reader.ExpectObject(root, "",
                             {"art", "background", "counterSprite", "counter", "clientPoints", "spawnPoints",
                              "stations", "sources", "trash", "behaviours", "forbiddenOrders",
                              "tipsMultipliers", "comboTime", "flightDuration", "flightHeight", "music"})) {
        return std::nullopt;
    }
    LevelSceneLayout layout;
    if (root.contains("art")) {
        ReadArt(reader, root["art"], "art", layout.art);
    } else {
        reader.Error("art", "required field is missing");
    }
    reader.Field(root, "", "background", layout.background);
    reader.Field(root, "", "counterSprite", layout.counterSprite);
    if (root.contains("counter")) {
        ReadPoint(reader, root["counter"], "counter", layout.counter);
    }
    ReadList(reader, root, "", "clientPoints", layout.clientPoints, ReadPoint, true);
    ReadList(reader, root, "", "spawnPoints", layout.spawnPoints, ReadPoint, true);
    ReadList(reader, root, "", "stations", layout.stations, ReadStation, true);
    ReadList(reader, root, "", "sources", layout.sources, ReadSource, true);
    if (root.contains("trash")) {
        ReadPoint(reader, root["trash"], "trash", layout.trash);
    }
    if (auto it = root.find("behaviours"); it != root.end()) {
        if (reader.ExpectObject(*it, "behaviours", {"Regular", "Happy", "Tumblo", "AnyDish", "Forgetful"})) {
            // Every ClientType needs its own entry, found by its enum name. A new client type must
            // therefore be added to the key list above and to the content.
            for (auto type : AllValues<ClientType>()) {
                const std::string name(EnumName(type));
                if (it->contains(name)) {
                    BehaviourLayout behaviour;
                    ReadBehaviour(reader, (*it)[name], "behaviours." + name, behaviour);
                    layout.behaviours.SetValue(type, behaviour);
                } else {
                    reader.Error("behaviours." + name, "required field is missing");
                }
            }
        }
    } else {
        reader.Error("behaviours", "required field is missing");
    }
    reader.Field(root, "", "forbiddenOrders", layout.forbiddenOrders);
    reader.RequiredField(root, "", "tipsMultipliers", layout.tipsMultipliers);
    reader.Field(root, "", "comboTime", layout.comboTime);
    reader.Field(root, "", "flightDuration", layout.flightDuration);
    reader.Field(root, "", "flightHeight", layout.flightHeight);
    if (reader.Field(root, "", "music", layout.music)) {
        CheckClipName(reader, "music", layout.music);
    }

    // ReadList lets an empty list through, so the minimum is checked here, as for the spawn points
    // below.
    if (layout.clientPoints.empty()) {
        reader.Error("clientPoints", "a level scene needs at least one client position");
    }
    if (layout.spawnPoints.empty()) {
        reader.Error("spawnPoints", "a level scene needs at least one spawn point");
    }
    // The multipliers are indexed by combo count, and 0 to 5 makes six entries: five fail, six or
    // more pass.
    if (layout.tipsMultipliers.size() < 6) {
        reader.Error("tipsMultipliers", "needs an entry for every combo count 0 to 5, has " +
                                            std::to_string(layout.tipsMultipliers.size()));
    }
    if (layout.comboTime <= 0.0f) {
        reader.Error("comboTime", "must be above 0 seconds");
    }
    reader.Seconds("comboTime", layout.comboTime);
    // A flight may take 0 seconds, unlike the combo time, which must be above 0.
    if (reader.NotNegative("flightDuration", layout.flightDuration)) {
        reader.Seconds("flightDuration", layout.flightDuration);
    }
    // Runs after all stations are read, so "next" may name a station that comes later in the list.
    for (std::size_t i = 0; i < layout.stations.size(); ++i) {
        const auto& station = layout.stations[i];
        const std::string path = "stations[" + std::to_string(i) + "]";
        if (!station.next.empty() && !layout.Station(station.next)) {
            reader.Error(path + ".next", "no station named \"" + station.next + "\"");
        }
        // Comparing only with earlier stations reports each clashing pair once, at the later one.
        // Three stations sharing a name give three errors: one at the second and two at the third.
        for (std::size_t j = 0; j < i; ++j) {
            if (layout.stations[j].name == station.name) {
                reader.Error(path + ".name", "two stations are named \"" + station.name + "\"");
            }
        }
    }
    for (std::size_t i = 0; i < layout.sources.size(); ++i) {
        if (!layout.Station(layout.sources[i].station)) {
            reader.Error("sources[" + std::to_string(i) + "].station",
                         "no station named \"" + layout.sources[i].station + "\"");
        }
    }
    // The gate for all the results ignored above: a single counted error discards the whole
    // layout, so callers never receive a partly read one.
    if (reader.ErrorCount() > 0) {
        return std::nullopt;
    }
    return layout;
}

}  // namespace Zuzuvidi
