#pragma once
// The device languages the engine knows, with the no-language value Unknown. A language's name ("German") is
// its stored form and the name of its text table; a name turns into a language only through this list, so a
// stored or typed name can never stand for anything else.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/platform/Environment.h"

namespace Engine {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown,
};

// "German"; "Unknown" for the no-language value.
std::string_view SystemLanguageName(SystemLanguage language);
// The language of exactly this name (case-sensitive); nothing for any other text, "Unknown" included.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);
// Every language but Unknown, in declaration order.
const std::vector<SystemLanguage>& AllSystemLanguages();

// The language of a POSIX locale name ("de_DE.UTF-8", "ru", "pt_BR@euro"); Unknown for "C", "POSIX", an empty
// name or a code the list does not have.
SystemLanguage LanguageOfLocaleName(std::string_view localeName);
// The device language from the environment, as the C library chooses the message language: LC_ALL, then
// LC_MESSAGES, then LANG (the first that is set and not empty). Unknown when none names a known language.
SystemLanguage DeviceLanguage(const EnvironmentLookup& environment);

}  // namespace Engine
