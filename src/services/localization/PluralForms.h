#pragma once
// Texts with a count. A counted text is stored under its base key plus one key per plural form the language
// has, the form's name after a "#":
//
//   ui_goal_clients#one;Serve {n} client            (English, German, Spanish: one, other)
//   ui_goal_clients#other;Serve {n} clients
//   ui_goal_clients#one;Обслужите {n} клиента       (Russian: one, few, many)
//   ui_goal_clients#few;Обслужите {n} клиентов
//   ui_goal_clients#many;Обслужите {n} клиентов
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
// "ui_goal_clients#few".
std::string PluralKey(std::string_view baseKey, PluralForm form);
// The base key of a plural key ("ui_goal_clients" for "ui_goal_clients#few"); empty for a key that is not
// one.
std::string_view PluralBaseKey(std::string_view key);
// Replaces every "{n}" with the count.
std::string FillCount(std::string_view text, long long count);

}  // namespace Nixa::Localization
