/*
 * Reads the achievements text into structs and refuses the whole list if anything in it is wrong.
 * One ReadJson checks a reward, the other an achievement with its rewards, and LoadAchievements
 * handles the document around them. Problems are gathered in the reader instead of stopping at the
 * first, so one load can report several.
 */
#include "meta/achievements/Achievement.h"

namespace Zuzuvidi::Achievements {

bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, AchievementReward& out) {
    if (!reader.ExpectObject(value, path, {"type", "amount", "icon"})) {
        return false;
    }
    bool ok = reader.RequiredField(value, path, "type", out.Type);
    // The call stands left of && so that it runs even when ok is already false; the other way
    // round, a first failure would hide the errors of the later fields.
    ok = reader.RequiredField(value, path, "amount", out.RewardAmount) && ok;
    ok = reader.RequiredField(value, path, "icon", out.RewardIcon) && ok;
    ok = reader.AtLeast(FieldPath(path, "amount"), out.RewardAmount, 1) && ok;
    ok = reader.NotEmpty(FieldPath(path, "icon"), out.RewardIcon) && ok;
    return ok;
}

bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, Achievement& out) {
    if (!reader.ExpectObject(value, path,
                             {"icon", "title", "description", "goal", "goalAmount", "rewards"})) {
        return false;
    }
    bool ok = reader.RequiredField(value, path, "icon", out.Icon);
    ok = reader.RequiredField(value, path, "title", out.TitleLocaleKey) && ok;
    ok = reader.RequiredField(value, path, "description", out.DescriptionLocaleKey) && ok;
    ok = reader.RequiredField(value, path, "goal", out.Goal.type) && ok;
    ok = reader.RequiredField(value, path, "goalAmount", out.Goal.goalAmount) && ok;
    ok = reader.RequiredField(value, path, "rewards", out.Rewards) && ok;
    ok = reader.NotEmpty(FieldPath(path, "icon"), out.Icon) && ok;
    ok = reader.NotEmpty(FieldPath(path, "title"), out.TitleLocaleKey) && ok;
    ok = reader.NotEmpty(FieldPath(path, "description"), out.DescriptionLocaleKey) && ok;
    ok = reader.AtLeast(FieldPath(path, "goalAmount"), out.Goal.goalAmount, 1) && ok;
    // Checked only while ok holds, so rewards that failed to read are not reported a second time
    // as empty.
    if (ok && out.Rewards.empty()) {
        reader.Error(FieldPath(path, "rewards"), "an achievement needs at least one reward");
        ok = false;
    }
    return ok;
}

std::optional<std::vector<Achievement>> LoadAchievements(std::string_view text, const std::string& address,
                                                         Engine::ContentErrors& errors) {
    ConfigReader reader(address, errors);
    const auto document = reader.Parse(text);
    // The order matters: a document that failed to parse is never dereferenced.
    if (!document || !reader.ExpectObject(*document, "", {"achievements"})) {
        return std::nullopt;
    }
    std::vector<Achievement> list;
    reader.RequiredField(*document, "", "achievements", list);
    // The reader's error count decides, not the result of the call above, so one bad entry is
    // enough to return nothing.
    if (reader.ErrorCount() != 0) {
        return std::nullopt;
    }
    return list;
}

}  // namespace Zuzuvidi::Achievements
