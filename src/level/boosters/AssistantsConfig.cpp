/*
 * Turns the JSON text of the grade table into three lists and looks a list up by assistant. The
 * loader overload fetches the text, the text overload parses it, and ReadAssistantsConfig checks
 * the document and its lists. Errors gather in the reader instead of stopping at the first, and
 * one is enough to give no config. Grades depends on the lookup that OnEnable builds, whose order
 * must match the indices of GlimbleAssist.
 */
#include "level/boosters/AssistantsConfig.h"

namespace Zuzuvidi {

void AssistantsConfig::OnEnable() {
    _grades.clear();
    _grades.reserve(4);
    // The slot of None. Grades answers this null with the empty list.
    _grades.push_back(nullptr);
    _grades.push_back(&AssistantsConfig::CookingTimeGrades);
    _grades.push_back(&AssistantsConfig::WaitingGrades);
    _grades.push_back(&AssistantsConfig::BerryRewardGrades);
}

const std::vector<AssistGrade>& AssistantsConfig::Grades(GlimbleAssist assist) const {
    // Static, so the returned reference stays valid after the call; callers need only compare the
    // level with size().
    static const std::vector<AssistGrade> none;
    const int index = ToIndex(assist);
    if (index < 0 || index >= static_cast<int>(_grades.size()) || _grades[index] == nullptr) {
        return none;
    }
    // The reference points into this config, so it must not be kept beyond the config's life or a
    // change of the list.
    return this->*_grades[index];
}

bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, AssistGrade& out) {
    if (!reader.ExpectObject(value, path, {"value", "price", "valueForUser", "nextGradeDifference"})) {
        return false;
    }
    bool ok = reader.RequiredField(value, path, "value", out._value);
    // The call stands before "&& ok", so this field is still read and its errors reported when an
    // earlier one failed. The other way round, && would skip the call.
    ok = reader.Field(value, path, "price", out._price) && ok;
    ok = reader.Field(value, path, "valueForUser", out._valueForUser) && ok;
    ok = reader.Field(value, path, "nextGradeDifference", out._nextGradeDifference) && ok;
    ok = reader.NotNegative(FieldPath(path, "value"), out._value) && ok;
    ok = reader.NotNegative(FieldPath(path, "price"), out._price) && ok;
    return ok;
}

namespace {

// A fraction of a cook time or a patience: the cook time must stay above zero.
bool CheckFractions(ConfigReader& reader, const std::string& path, const std::vector<AssistGrade>& grades,
                    bool belowOne) {
    bool ok = true;
    for (std::size_t i = 0; i < grades.size(); ++i) {
        const float value = grades[i].Value();
        // Cooking time is multiplied by (1 − value): 0.25 leaves three quarters, 1 would leave
        // nothing and 1.2 would turn it negative. The loop goes on after a bad grade, so each one
        // gets its own error.
        if (belowOne && value >= 1.0f) {
            reader.Error(FieldPath(IndexPath(path, i), "value"),
                         "a cooking-time fraction must be below 1, got " + std::to_string(value));
            ok = false;
        }
    }
    return ok;
}

bool ReadGrades(ConfigReader& reader, const Json& document, std::string_view key,
                std::vector<AssistGrade>& out) {
    if (!reader.RequiredField(document, "", key, out)) {
        return false;
    }
    // Without a grade even level 0 would lie outside the table.
    if (out.empty()) {
        reader.Error(std::string(key), "an assistant needs at least one grade");
        return false;
    }
    return true;
}

}  // namespace

std::optional<AssistantsConfig> ReadAssistantsConfig(ConfigReader& reader, const Json& document) {
    // The reader may already hold errors, so the final test compares with this count rather than
    // with 0.
    const std::size_t before = reader.ErrorCount();
    if (!reader.ExpectObject(document, "", {"waitingGrades", "cookingTimeGrades", "berryRewardGrades"})) {
        return std::nullopt;
    }
    AssistantsConfig config;
    // The result is not used: the error count decides at the end, and the other lists are still
    // checked after a failure here.
    ReadGrades(reader, document, "waitingGrades", config.WaitingGrades);
    if (ReadGrades(reader, document, "cookingTimeGrades", config.CookingTimeGrades)) {
        CheckFractions(reader, "cookingTimeGrades", config.CookingTimeGrades, true);
    }
    ReadGrades(reader, document, "berryRewardGrades", config.BerryRewardGrades);
    if (reader.ErrorCount() != before) {
        return std::nullopt;
    }
    config.OnEnable();
    return config;
}

std::optional<AssistantsConfig> LoadAssistantsConfig(std::string_view text, const std::string& address,
                                                     Engine::ContentErrors& errors) {
    ConfigReader reader(address, errors);
    const auto document = reader.Parse(text);
    if (!document) {
        return std::nullopt;
    }
    return ReadAssistantsConfig(reader, *document);
}

std::optional<AssistantsConfig> LoadAssistantsConfig(const Engine::ContentLoader& loader,
                                                     Engine::ContentErrors& errors) {
    const auto text = loader.LoadTextNow(AssistantsConfigAddress, errors);
    if (!text) {
        return std::nullopt;
    }
    // The address is passed on as the name under which the reader works, besides being the place
    // the text came from.
    return LoadAssistantsConfig(*text, std::string(AssistantsConfigAddress), errors);
}

}  // namespace Zuzuvidi
