/*
 * Parses the map's JSON into a MapConfig and answers logo lookups on it. Once the top level is
 * accepted, Load carries on after a fault, so one run can report faults in several sections, and
 * it decides at the end by comparing the reader's error count with the count at the start. The
 * section readers may leave their part half filled when it is faulty; such values do not get out,
 * because Load then returns nothing.
 */
#include "meta/map/MapConfig.h"

#include "common/ConfigReader.h"
#include "level/Level.h"

namespace Zuzuvidi {
namespace {

// Longest any map effect may take, in seconds: a typo must not leave a star hanging for minutes.
constexpr double LongestEffect = 10.0;
// In hundreds of canvas units, so 20 allows a peak of 2000.
constexpr double HighestArc = 20.0;

// Fills out field by field and returns whether this section added no errors; Load ignores the
// result and relies on its own count. The limits are checked even after a failed read, and the
// defaults of 0, 0.5 and 1 pass them. A duration of 12 is reported against the limit of 10.
bool ReadTiming(ConfigReader& reader, const Json& document, const char* key, MapEffectTiming& out) {
    const auto found = document.find(key);
    if (found == document.end()) {
        reader.Error(key, "required field is missing");
        return false;
    }
    if (!reader.ExpectObject(*found, key, {"startPause", "duration", "height"})) {
        return false;
    }
    const std::size_t before = reader.ErrorCount();
    reader.RequiredField(*found, key, "startPause", out.startPause);
    reader.RequiredField(*found, key, "duration", out.duration);
    reader.RequiredField(*found, key, "height", out.height);
    reader.NotNegative(FieldPath(key, "startPause"), out.startPause);
    reader.AtMost(FieldPath(key, "startPause"), out.startPause, LongestEffect, "seconds");
    reader.NotNegative(FieldPath(key, "duration"), out.duration);
    reader.AtMost(FieldPath(key, "duration"), out.duration, LongestEffect, "seconds");
    reader.NotNegative(FieldPath(key, "height"), out.height);
    reader.AtMost(FieldPath(key, "height"), out.height, HighestArc, "hundreds of canvas units");
    return reader.ErrorCount() == before;
}

// Starts from the easing and duration already in out, replaces what the document gives, and builds
// a new AnimationCurveConfig at the end, keeping the old curve. An unknown easing name leaves the
// easing empty, but the error reported with it makes Load drop the whole config.
bool ReadSlide(ConfigReader& reader, const Json& document, const char* key, AnimationCurveConfig& out) {
    const auto found = document.find(key);
    if (found == document.end()) {
        reader.Error(key, "required field is missing");
        return false;
    }
    if (!reader.ExpectObject(*found, key, {"ease", "duration"})) {
        return false;
    }
    const std::size_t before = reader.ErrorCount();
    std::string ease;
    std::optional<Engine::Ease> easing = out.EasingType();
    if (reader.RequiredField(*found, key, "ease", ease)) {
        easing = Engine::ParseEase(ease);
        if (!easing) {
            reader.Error(FieldPath(key, "ease"),
                         "\"" + ease + "\" is not an easing name (Linear, OutCubic, ...)");
        }
    }
    float duration = out.Duration();
    if (reader.RequiredField(*found, key, "duration", duration)) {
        reader.NotNegative(FieldPath(key, "duration"), duration);
        reader.AtMost(FieldPath(key, "duration"), duration, LongestEffect, "seconds");
    }
    out = AnimationCurveConfig(easing, out.Curve(), duration);
    return reader.ErrorCount() == before;
}

// An art name, as the other art fields write it (whether the art exists is checked with the content).
void ReadLogo(ConfigReader& reader, const Json& value, const std::string& path, std::string& out,
              const char* key = "logo") {
    // Emptiness is tested before back(), which is undefined on an empty string. A name such as
    // "logos/" is refused because nothing follows the slash.
    if (reader.RequiredField(value, path, key, out) && (out.empty() || out.back() == '/')) {
        reader.Error(FieldPath(path, key), "expected an art name, got \"" + out + "\"");
    }
}

}  // namespace

// The adventure is answered first because it has no entry among the trucks, which Load limits to
// restaurants 1 to 3.
std::string MapConfig::Logo(int restNum) const {
    if (restNum == Level::AdventureRestaurant) {
        return adventureLogo;
    }
    for (const auto& truck : trucks) {
        if (truck.restNum == restNum) {
            return truck.logo;
        }
    }
    return {};
}

std::optional<MapConfig> MapConfig::Load(std::string_view text, const std::string& address,
                                         Engine::ContentErrors& errors) {
    ConfigReader reader(address, errors);
    const std::optional<Json> document = reader.Parse(text);
    if (!document ||
        !reader.ExpectObject(*document, "",
                             {"trucks", "adventureLogo", "shower", "star", "slideIn", "slideOut"})) {
        return std::nullopt;
    }
    const std::size_t before = reader.ErrorCount();
    MapConfig config;
    const auto trucks = document->find("trucks");
    if (trucks == document->end()) {
        reader.Error("trucks", "required field is missing");
    } else if (!trucks->is_array() || trucks->size() != Trucks) {
        reader.Error("trucks", "expected a list of the " + std::to_string(Trucks) +
                                   " trucks (restaurants 1 to 3), got " + DescribeJson(*trucks));
    } else {
        for (std::size_t i = 0; i < trucks->size(); ++i) {
            const std::string path = IndexPath("trucks", i);
            const Json& entry = (*trucks)[i];
            if (!reader.ExpectObject(entry, path,
                                     {"restNum", "levelsInPrevToUnlockSelf", "levelsToUnlockNext", "logo"})) {
                // Skipping one faulty entry lets the remaining trucks still be checked.
                continue;
            }
            MapTruckConfig truck;
            // The entry at index 1 must say restNum 2. The comparison runs only if the field was
            // read, so a missing number is not also reported as out of order.
            if (reader.RequiredField(entry, path, "restNum", truck.restNum) &&
                truck.restNum != static_cast<int>(i) + 1) {
                reader.Error(FieldPath(path, "restNum"), "the trucks are restaurants 1 to 3 in order, got " +
                                                             std::to_string(truck.restNum));
            }
            if (reader.RequiredField(entry, path, "levelsInPrevToUnlockSelf",
                                     truck.levelsInPrevToUnlockSelf)) {
                reader.NotNegative(FieldPath(path, "levelsInPrevToUnlockSelf"),
                                   truck.levelsInPrevToUnlockSelf);
            }
            if (reader.RequiredField(entry, path, "levelsToUnlockNext", truck.levelsToUnlockNext)) {
                reader.NotNegative(FieldPath(path, "levelsToUnlockNext"), truck.levelsToUnlockNext);
            }
            ReadLogo(reader, entry, path, truck.logo);
            config.trucks.push_back(truck);
        }
    }
    ReadLogo(reader, *document, "", config.adventureLogo, "adventureLogo");
    ReadTiming(reader, *document, "shower", config.shower);
    ReadTiming(reader, *document, "star", config.star);
    ReadSlide(reader, *document, "slideIn", config.slideIn);
    ReadSlide(reader, *document, "slideOut", config.slideOut);
    // A config that gets past this has exactly three trucks, with restaurant i + 1 at element i.
    if (reader.ErrorCount() != before) {
        return std::nullopt;
    }
    return config;
}

}  // namespace Zuzuvidi
