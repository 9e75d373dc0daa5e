#pragma once
// Texts with a count. A counted text is stored under its base key plus one key per plural form the language
// has, the form's name after a "#":
//
//   goal_Clients#one;Serve {n} client            (English, German, Spanish: one, other)
//   goal_Clients#other;Serve {n} clients
//   goal_Clients#one;Обслужите {n} клиента       (Russian: one, few, many)
//   goal_Clients#few;Обслужите {n} клиентов
//   goal_Clients#many;Обслужите {n} клиентов
//
// "{n}" in the value is replaced by the count. The form is chosen by the language's rule for whole numbers.

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/SystemLanguage.h"

namespace Nixa::Localization {

enum class PluralForm { One, Few, Many, Other };

inline constexpr char PluralSeparator = '#';
inline constexpr std::string_view CountPlaceholder = "{n}";

std::string_view PluralFormName(PluralForm form);
// The form a whole number takes in a language.
PluralForm PluralFormOf(Engine::SystemLanguage language, long long count);
// The forms a language's whole numbers use, in the order one, few, many, other.
std::vector<PluralForm> PluralFormsOf(Engine::SystemLanguage language);
// "goal_Clients#few".
std::string PluralKey(std::string_view baseKey, PluralForm form);
// The base key of a plural key ("goal_Clients" for "goal_Clients#few"); empty for a key that is not
// one.
std::string_view PluralBaseKey(std::string_view key);
// Replaces every "{n}" with the count.
std::string FillCount(std::string_view text, long long count);

}  // namespace Nixa::Localization
