/*
 * Turns a restaurant document into a RestarauntConfig, or into nothing if it breaks a rule.
 * LoadRestarauntConfig parses the text and hands the result to ReadRestarauntConfig, which fills
 * an Init field by field and moves it into the record. Both stages report through the one
 * ConfigReader built on the caller's error list.
 */
#include "level/config/RestarauntConfig.h"

namespace Zuzuvidi {

RestarauntConfig::RestarauntConfig(Init init)
    : _restNum(init.RestNum),
      _sceneName(std::move(init.SceneName)),
      _foodTruckName(std::move(init.FoodTruckName)),
      _levels(std::move(init.Levels)),
      _infiniteLevels(std::move(init.InfiniteLevels)) {}

std::optional<RestarauntConfig> ReadRestarauntConfig(ConfigReader& reader, const Json& document) {
    // The reader may already hold errors from earlier work, so the result depends on the count
    // changing here, not on it being zero: 2 before and 2 after still yields a record.
    const std::size_t before = reader.ErrorCount();
    if (!reader.ExpectObject(document, "",
                             {"restNum", "sceneName", "foodTruckName", "levels", "infiniteLevels"})) {
        return std::nullopt;
    }
    RestarauntConfig::Init init;
    // A field that fails does not stop the reading, so one pass can report several errors; the
    // range check runs only on a value that was read.
    if (reader.RequiredField(document, "", "restNum", init.RestNum)) {
        reader.AtLeast("restNum", init.RestNum, 1);
    }
    if (reader.RequiredField(document, "", "sceneName", init.SceneName)) {
        reader.NotEmpty("sceneName", init.SceneName);
    }
    if (reader.RequiredField(document, "", "foodTruckName", init.FoodTruckName)) {
        reader.NotEmpty("foodTruckName", init.FoodTruckName);
    }
    reader.RequiredField(document, "", "levels", init.Levels);
    // Every level number past the regular levels replays this pool, so it may not be empty.
    if (reader.RequiredField(document, "", "infiniteLevels", init.InfiniteLevels) &&
        init.InfiniteLevels.empty()) {
        reader.Error("infiniteLevels", "must not be empty: level numbers past the regular levels replay it");
    }
    if (reader.ErrorCount() != before) {
        return std::nullopt;
    }
    return RestarauntConfig(std::move(init));
}

std::optional<RestarauntConfig> LoadRestarauntConfig(std::string_view text, const std::string& address,
                                                     Engine::ContentErrors& errors) {
    ConfigReader reader(address, errors);
    const auto document = reader.Parse(text);
    if (!document) {
        return std::nullopt;
    }
    return ReadRestarauntConfig(reader, *document);
}

}  // namespace Zuzuvidi
