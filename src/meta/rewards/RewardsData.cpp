/*
 * Parses the daily-reward JSON into RewardsData and finds a gift by index. LoadRewardsData reads
 * the document through one ConfigReader and judges the result by its error count, while ReadJson
 * checks a single gift.
 */
#include "meta/rewards/RewardsData.h"

#include <algorithm>

namespace Zuzuvidi::DailyRewards {

// Clamps at both ends: with 7 gifts, index 9 gives gift 6 and index -1 gives gift 0. The inner max
// keeps the clamp bounds in order, but the list must still hold at least one gift.
const DailyReward& RewardsData::GetReward(int index) const {
    const int last = RewardsCount() - 1;
    return dailyRewards[static_cast<std::size_t>(std::clamp(index, 0, std::max(last, 0)))];
}

bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, DailyReward& out) {
    if (!reader.ExpectObject(value, path, {"sprite", "booster", "resource", "count"})) {
        return false;
    }
    bool ok = reader.RequiredField(value, path, "sprite", out.Sprite);
    // The check stands left of && so that it runs even after an earlier failure, and one load can
    // report several mistakes in a gift.
    ok = reader.NotEmpty(FieldPath(path, "sprite"), out.Sprite) && ok;
    if (value.contains("booster")) {
        // The flag takes the read's result, so a booster that is present but unreadable leaves
        // addBooster false.
        out.addBooster = reader.Field(value, path, "booster", out.Booster);
        ok = out.addBooster && ok;
    }
    if (value.contains("resource")) {
        out.addResources = reader.Field(value, path, "resource", out.Resources);
        ok = out.addResources && ok;
    }
    // Tests the keys, not the flags, so a malformed booster does not also bring this error.
    if (!value.contains("booster") && !value.contains("resource")) {
        reader.Error(path, "a gift needs a booster, a resource or both");
        ok = false;
    }
    ok = reader.RequiredField(value, path, "count", out.Count) && ok;
    ok = reader.AtLeast(FieldPath(path, "count"), out.Count, 1) && ok;
    return ok;
}

std::optional<RewardsData> LoadRewardsData(std::string_view text, const std::string& address,
                                           Engine::ContentErrors& errors) {
    ConfigReader reader(address, errors);
    const auto document = reader.Parse(text);
    if (!document || !reader.ExpectObject(*document, "", {"unlockAfterLevel", "dailyRewards"})) {
        return std::nullopt;
    }
    RewardsData data;
    reader.Field(*document, "", "unlockAfterLevel", data.unlockAfterLevel);
    reader.AtLeast("unlockAfterLevel", data.unlockAfterLevel, 0);
    if (reader.RequiredField(*document, "", "dailyRewards", data.dailyRewards) && data.dailyRewards.empty()) {
        reader.Error("dailyRewards", "the calendar needs at least one gift");
    }
    // The results ignored above are caught here.
    if (reader.ErrorCount() != 0) {
        return std::nullopt;
    }
    return data;
}

}  // namespace Zuzuvidi::DailyRewards
