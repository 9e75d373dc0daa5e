#pragma once
// The grade table of the assistants: one array of grades per assistant, indexed by the assistant's level. The
// file content/assistants.json holds it (keys waitingGrades, cookingTimeGrades, berryRewardGrades, each a
// list of {value, price, valueForUser, nextGradeDifference}); the level reads only each grade's Value, the
// assistant window also its price and texts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ConfigReader.h"
#include "common/Enums.h"
#include "engine/ContentErrors.h"
#include "engine/content/ContentLoader.h"

namespace Zuzuvidi {

// One level of one assistant.
class AssistGrade {
public:
    AssistGrade() = default;
    AssistGrade(float value, int price, std::string valueForUser, std::string nextGradeDifference)
        : _value(value),
          _price(price),
          _valueForUser(std::move(valueForUser)),
          _nextGradeDifference(std::move(nextGradeDifference)) {}

    // The bonus used in the level: a fraction of the cook time or the patience, or whole Glimbleberries.
    float Value() const { return _value; }
    // Sugar price of raising the assistant from this level to the next.
    int Price() const { return _price; }
    // Shown to the player for this level ("-10%").
    const std::string& ValueForUser() const { return _valueForUser; }
    // Shown as the gain of the next level ("+5%").
    const std::string& NextGradeDifference() const { return _nextGradeDifference; }

private:
    friend bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, AssistGrade& out);
    float _value = 0.0f;
    int _price = 0;
    std::string _valueForUser;
    std::string _nextGradeDifference;
};

class AssistantsConfig {
public:
    AssistantsConfig() { OnEnable(); }
    AssistantsConfig(std::vector<AssistGrade> waiting, std::vector<AssistGrade> cookingTime,
                     std::vector<AssistGrade> berryReward)
        : WaitingGrades(std::move(waiting)),
          CookingTimeGrades(std::move(cookingTime)),
          BerryRewardGrades(std::move(berryReward)) {
        OnEnable();
    }
    std::vector<AssistGrade> WaitingGrades;      // AddWaitingTime
    std::vector<AssistGrade> CookingTimeGrades;  // SpeedUp
    std::vector<AssistGrade> BerryRewardGrades;  // BonusMoney

    // Rebuilds the lookup by assistant: [nothing, CookingTimeGrades, WaitingGrades, BerryRewardGrades]. Run
    // when the asset is loaded; call again after changing the arrays.
    void OnEnable();
    // The grades of an assistant, by its level; empty for None or a value outside the enumeration.
    const std::vector<AssistGrade>& Grades(GlimbleAssist assist) const;

private:
    // Members rather than addresses, so copies and moves keep looking at their own arrays.
    using GradeList = std::vector<AssistGrade> AssistantsConfig::*;
    std::vector<GradeList> _grades;
};

bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, AssistGrade& out);
// Reads and checks the grade table. Nothing when any error was found; every error is reported naming the file
// and the field.
std::optional<AssistantsConfig> ReadAssistantsConfig(ConfigReader& reader, const Json& document);
std::optional<AssistantsConfig> LoadAssistantsConfig(std::string_view text, const std::string& address,
                                                     Engine::ContentErrors& errors);

// The address of the grade table in the content folder.
inline constexpr std::string_view AssistantsConfigAddress = "assistants.json";
// Reads the grade table from the content folder at once.
std::optional<AssistantsConfig> LoadAssistantsConfig(const Engine::ContentLoader& loader,
                                                     Engine::ContentErrors& errors);

}  // namespace Zuzuvidi
