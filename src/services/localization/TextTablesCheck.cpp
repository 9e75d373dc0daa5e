/*
 * Compares the text tables with the engine's languages, with each other and with the keys the game
 * asks for, gathering the problems in one list instead of stopping at the first. CheckTextTables
 * first parses the tables and collects the union of their keys, then holds each table against that
 * union. The union must be complete before the comparison starts, or a key found only in a later
 * table would not be asked of the earlier ones.
 */
#include "services/localization/TextTablesCheck.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "services/localization/LocaleStrings.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/PluralForms.h"

namespace Nixa::Localization {

using Engine::SystemLanguage;

namespace {

struct LoadedTable {
    SystemLanguage language;
    std::string address;
    LocaleStrings table;
};

std::string KnownNames() {
    std::string names;
    for (SystemLanguage language : Engine::AllSystemLanguages()) {
        names += (names.empty() ? "" : ", ") + std::string(Engine::SystemLanguageName(language));
    }
    return names;
}

std::string FormList(const std::vector<PluralForm>& forms) {
    std::string list;
    for (PluralForm form : forms) {
        list += (list.empty() ? "" : ", ") + std::string(PluralFormName(form));
    }
    return list;
}

// Files in locales/ that do not name a language would never be loaded.
void CheckFileNames(const Engine::ContentLoader& loader, Engine::ContentErrors& errors) {
    const std::filesystem::path folder = loader.Root() / LocalizationManager::LocalizationPath;
    std::error_code error;
    // Given an error code, the iterator starts at its end when the folder cannot be opened, so the
    // loop is skipped instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path& path = entry.path();
        const std::string address =
            std::string(LocalizationManager::LocalizationPath) + "/" + path.filename().string();
        // A subfolder is an entry like any other, so one without the .txt ending is reported too.
        // For a table the stem is tested: "German.txt" is looked up as "German".
        if (path.extension() != ".txt") {
            errors.Add(address, "", "not a text table (tables are <Language>.txt)");
        } else if (!Engine::ParseSystemLanguage(path.stem().string())) {
            errors.Add(
                address, "",
                "\"" + path.stem().string() + "\" is not a language name; known names: " + KnownNames());
        }
    }
}

void CheckLines(const LoadedTable& loaded, Engine::ContentErrors& errors) {
    for (int line : loaded.table.SkippedLines()) {
        errors.Add(loaded.address, "line " + std::to_string(line),
                   "not a key;value line (no \";\" or an empty key)");
    }
    // Duplicates come as one text for the whole table, so they make a single error without a line
    // number.
    if (!loaded.table.DuplicatesText().empty()) {
        errors.Add(loaded.address, "",
                   "duplicate keys (the first value is used): " + loaded.table.DuplicatesText());
    }
}

// Plain keys and counted base keys of one table.
void CollectKeys(const LocaleStrings& table, std::set<std::string>& plain, std::set<std::string>& counted) {
    for (const auto& [key, value] : table.Entries()) {
        // The base is empty for a key without "#" or with its only one at the start. Other keys
        // count as counted whatever follows the "#": "color#red" adds the base "color".
        const std::string_view base = PluralBaseKey(key);
        if (base.empty()) {
            plain.insert(key);
        } else {
            counted.insert(std::string(base));
        }
    }
}

// Checks both directions. For a Russian table with only goal_Clients#one and goal_Clients#other,
// the first loop finds few and many missing and reports them in one error; the second reports
// other as never used.
void CheckCountedKey(const LoadedTable& loaded, const std::string& base, Engine::ContentErrors& errors) {
    const std::vector<PluralForm> forms = PluralFormsOf(loaded.language);
    std::vector<std::string> missing;
    for (PluralForm form : forms) {
        if (!loaded.table.Contains(PluralKey(base, form))) {
            missing.emplace_back(PluralFormName(form));
        }
    }
    if (!missing.empty()) {
        std::string list;
        for (const auto& form : missing) {
            list += (list.empty() ? "" : ", ") + form;
        }
        errors.Add(loaded.address, base,
                   "counted text lacks the form(s) " + list + " (" +
                       std::string(Engine::SystemLanguageName(loaded.language)) + " uses " + FormList(forms) +
                       ")");
    }
    // Walks all four forms, since the language's own list cannot name a form it does not use.
    for (PluralForm form : {PluralForm::One, PluralForm::Few, PluralForm::Many, PluralForm::Other}) {
        if (std::find(forms.begin(), forms.end(), form) == forms.end() &&
            loaded.table.Contains(PluralKey(base, form))) {
            errors.Add(loaded.address, PluralKey(base, form),
                       "form " + std::string(PluralFormName(form)) + " is never used in " +
                           std::string(Engine::SystemLanguageName(loaded.language)) + " (it uses " +
                           FormList(forms) + ")");
        }
    }
}

}  // namespace

// Asks the loader for each known language's address, so a file named after no language does not
// show up here. A failed Resolve just means the language has no table, which is why its error text
// is dropped.
std::vector<SystemLanguage> ShippedLanguages(const Engine::ContentLoader& loader) {
    std::vector<SystemLanguage> shipped;
    for (SystemLanguage language : Engine::AllSystemLanguages()) {
        std::string error;
        if (loader.Resolve(LocalizationManager::TableAddress(language), error)) {
            shipped.push_back(language);
        }
    }
    return shipped;
}

void CheckTextTables(const Engine::ContentLoader& loader, const std::vector<RequiredTextKey>& required,
                     Engine::ContentErrors& errors) {
    CheckFileNames(loader, errors);
    std::vector<LoadedTable> tables;
    for (SystemLanguage language : ShippedLanguages(loader)) {
        const std::string address = LocalizationManager::TableAddress(language);
        if (auto text = loader.LoadTextNow(address, errors)) {
            tables.push_back({language, address, LocaleStrings::Parse(*text)});
        }
    }
    const bool hasEnglish = std::any_of(tables.begin(), tables.end(), [](const LoadedTable& loaded) {
        return loaded.language == SystemLanguage::English;
    });
    if (!hasEnglish) {
        errors.Add(LocalizationManager::TableAddress(SystemLanguage::English), "",
                   "missing: English is the table every other language falls back to");
    }

    // The union of every table's keys and the game's own.
    std::set<std::string> plain;
    std::set<std::string> counted;
    for (const auto& loaded : tables) {
        CheckLines(loaded, errors);
        CollectKeys(loaded.table, plain, counted);
    }
    // Adding the game's keys to the union means that one found in no table at all is still
    // reported, once for each table.
    for (const auto& key : required) {
        (key.counted ? counted : plain).insert(key.key);
    }
    for (const auto& loaded : tables) {
        for (const auto& key : plain) {
            if (!loaded.table.Contains(key)) {
                errors.Add(loaded.address, key, "missing (another table or the game uses it)");
            }
        }
        // A table with none of a base's forms is checked as well and is reported as lacking its
        // language's full list.
        for (const auto& base : counted) {
            CheckCountedKey(loaded, base, errors);
        }
    }
}

}  // namespace Nixa::Localization
