#pragma once
// One restaurant: its number, the scene that plays it, the name used in analytics events, its regular levels
// and the pool of infinite levels replayed after them. A restaurant file (restaurants/<n>.json) holds the
// whole record with its levels; see docs/content-format.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ConfigReader.h"
#include "common/LevelSelection.h"
#include "engine/ContentErrors.h"
#include "level/config/LevelConfig.h"

namespace Zuzuvidi {

class RestarauntConfig {
public:
    struct Init {
        int RestNum = 1;
        std::string SceneName{};
        std::string FoodTruckName{};
        std::vector<LevelConfig> Levels{};
        std::vector<LevelConfig> InfiniteLevels{};
    };

    RestarauntConfig() = default;
    explicit RestarauntConfig(Init init);

    // From 1; number 4 is the adventure restaurant.
    int RestNum() const { return _restNum; }
    const std::string& SceneName() const { return _sceneName; }
    // Short name used inside analytics event names.
    const std::string& FoodTruckName() const { return _foodTruckName; }
    // Level number n (from 0) plays entry n.
    const std::vector<LevelConfig>& Levels() const { return _levels; }
    // Replayed after the regular levels; never empty in loaded content.
    const std::vector<LevelConfig>& InfiniteLevels() const { return _infiniteLevels; }

    // The configuration level number levelNum plays (see LevelSelection.h). It points into this record, so it
    // is not offered on a temporary.
    LevelChoice<LevelConfig> GetLevel(int levelNum) const& {
        return SelectLevel(_levels, _infiniteLevels, levelNum);
    }
    LevelChoice<LevelConfig> GetLevel(int levelNum) const&& = delete;
    // Past the regular levels: the map's briefing shows it as a bonus level.
    bool IsBonusLevel(int levelNum) const { return Zuzuvidi::IsBonusLevel(_levels.size(), levelNum); }

private:
    int _restNum = 1;
    std::string _sceneName;
    std::string _foodTruckName;
    std::vector<LevelConfig> _levels;
    std::vector<LevelConfig> _infiniteLevels;
};

// Reads and checks a restaurant document. Nothing when any error was found; every error is reported.
std::optional<RestarauntConfig> ReadRestarauntConfig(ConfigReader& reader, const Json& document);
// The same from the file's text; `address` (e.g. "restaurants/1.json") names the file in messages.
std::optional<RestarauntConfig> LoadRestarauntConfig(std::string_view text, const std::string& address,
                                                     Engine::ContentErrors& errors);

}  // namespace Zuzuvidi
