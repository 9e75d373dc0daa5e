/*
 * Maps between language values, their stored names and locale codes. One table, Languages, serves
 * the lookups in each direction, and CodeAliases adds further codes for languages already in it.
 * DeviceLanguage reads the environment and passes the chosen locale name to LanguageOfLocaleName,
 * which reduces it to a bare code and searches both tables.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

struct LanguageEntry {
    SystemLanguage language;
    std::string_view name;
    std::string_view isoCode;  // ISO 639-1, as in locale names
};

// Entries must stand in the enum's declaration order, because SystemLanguageName uses the enum
// value as an index: German has value 15 and is the entry at index 15. ParseSystemLanguage
// compares against the name column, so changing a name changes which stored texts are recognised.
constexpr std::array<LanguageEntry, 40> Languages{{
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},
    {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},
    {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Norwegian, "Norwegian", "nb"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::SerboCroatian, "SerboCroatian", "sh"},
    {SystemLanguage::Slovak, "Slovak", "sk"},
    {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
}};
// Unknown is declared last, so its value equals the number of real languages, 40. Adding a
// language to only one of the enum and the table stops the build; the order of the entries is not
// covered by this check.
static_assert(Languages.size() == static_cast<std::size_t>(SystemLanguage::Unknown));

// Locale codes that name a listed language under another code.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 5> CodeAliases{{
    {"no", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},
    {"iw", SystemLanguage::Hebrew},
    {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian},
}};

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    // Unknown has index 40, one past the table, and so takes the fallback, as would a value cast
    // from a number outside the enum.
    return index < Languages.size() ? Languages[index].name : std::string_view("Unknown");
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
    for (const auto& entry : Languages) {
        if (entry.name == name) {
            return entry.language;
        }
    }
    // Unknown has no table entry, so its printed name does not parse back into a language.
    return std::nullopt;
}

const std::vector<SystemLanguage>& AllSystemLanguages() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and later calls do no work.
    static const std::vector<SystemLanguage> all = [] {
        std::vector<SystemLanguage> languages;
        for (const auto& entry : Languages) {
            languages.push_back(entry.language);
        }
        return languages;
    }();
    return all;
}

SystemLanguage LanguageOfLocaleName(std::string_view localeName) {
    // language[_territory][.codeset][@modifier]
    const std::size_t end = localeName.find_first_of("_.@");
    // "de_DE.UTF-8" is cut at index 2 to "de". With no separator `end` is npos, and substr then
    // takes the whole name, as for "ru".
    std::string code(localeName.substr(0, end));
    // Lowers ASCII letters by arithmetic, 'D' (68) becoming 'd' (100), so the result does not
    // depend on the C locale in force.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    // Reached by an empty name and by one that starts with a separator, such as ".UTF-8".
    if (code.empty()) {
        return SystemLanguage::Unknown;
    }
    for (const auto& entry : Languages) {
        if (entry.isoCode == code) {
            return entry.language;
        }
    }
    for (const auto& [alias, language] : CodeAliases) {
        if (alias == code) {
            return language;
        }
    }
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguage(const EnvironmentLookup& environment) {
    // Calling an empty std::function would throw, so a lookup that was never set counts as no
    // language.
    if (!environment) {
        return SystemLanguage::Unknown;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::optional<std::string> value = environment(variable);
        if (value && !value->empty()) {
            // The first non-empty variable settles the answer even if its code is not known:
            // LC_ALL=C with LANG=de_DE gives Unknown, not German.
            return LanguageOfLocaleName(*value);
        }
    }
    return SystemLanguage::Unknown;
}

}  // namespace Engine
