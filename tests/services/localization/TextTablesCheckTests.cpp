/*
 * Checks the validation of a whole folder of language tables, as opposed to the reading of one. A
 * case writes its files to a fresh folder, runs the check with the keys the game needs, and
 * searches the collected errors for the expected parts. Tables are compared with each other, with
 * the required keys and with the plural forms of their language, and file names are checked as
 * well. The last test covers the list of languages derived from the same folder.
 */
#include "services/localization/TextTablesCheck.h"

#include <gtest/gtest.h>

#include "LocaleFolder.h"

namespace {

using namespace Nixa::Localization;

struct TablesCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    // The flag marks a counted key: {"goal", true} asks for the plural forms of goal, {"a", false}
    // for the plain key a.
    std::vector<RequiredTextKey> required;
    std::vector<std::string> expected;  // parts of the report, each in some error; none: no errors
};

class TextTablesCheck : public ::testing::TestWithParam<TablesCase> {};

TEST_P(TextTablesCheck, ReportsWhatIsWrongWithFileAndKey) {
    const auto& c = GetParam();
    LocaleFolder folder;
    for (const auto& [file, text] : c.files) {
        folder.Write(file, text);
    }
    Engine::ContentErrors errors("Localization");
    CheckTextTables(Engine::ContentLoader(folder.Root()), c.required, errors);
    if (c.expected.empty()) {
        EXPECT_TRUE(errors.Empty()) << errors.ToString();
    }
    // Only the listed parts are looked for, so further errors do not fail a case. Just the cases
    // with an empty list demand a report without errors.
    for (const auto& part : c.expected) {
        EXPECT_TRUE(errors.Contains(part)) << "no error with: " << part << "\n" << errors.ToString();
    }
}

const std::string EnglishGoal = "goal#one;Serve {n} client\ngoal#other;Serve {n} clients\n";
const std::string RussianGoal =
    "goal#one;Обслужите {n} клиента\ngoal#few;Обслужите {n} клиентов\ngoal#many;Обслужите {n} клиентов\n";

INSTANTIATE_TEST_SUITE_P(
    Tables, TextTablesCheck,
    ::testing::Values(
        TablesCase{"CompleteTablesPass",
                   {{"English.txt", "a;A\n" + EnglishGoal}, {"Russian.txt", "a;А\n" + RussianGoal}},
                   {{"a", false}, {"goal", true}},
                   {}},
        TablesCase{"AKeyAnotherTableHas",
                   {{"English.txt", "a;A\nb;B\n"}, {"German.txt", "a;A\n"}},
                   {},
                   {"[locales/German.txt] b: missing"}},
        TablesCase{"AKeyTheGameUses",
                   {{"English.txt", "a;A\n"}},
                   {{"ui_free", false}},
                   {"[locales/English.txt] ui_free: missing"}},
        TablesCase{"ACountedKeyTheGameUses",
                   {{"English.txt", "a;A\n"}},
                   {{"goal", true}},
                   {"[locales/English.txt] goal: counted text lacks the form(s) one, other"}},
        TablesCase{
            "ARussianFormMissing",
            {{"English.txt", EnglishGoal}, {"Russian.txt", "goal#one;x {n}\ngoal#other;y {n}\n"}},
            {},
            {"[locales/Russian.txt] goal: counted text lacks the form(s) few, many (Russian uses one, few, "
             "many)",
             "[locales/Russian.txt] goal#other: form other is never used in Russian"}},
        TablesCase{"AFormEnglishNeverUses",
                   {{"English.txt", EnglishGoal + "goal#few;Serve {n} clients\n"}},
                   {},
                   {"[locales/English.txt] goal#few: form few is never used in English"}},
        TablesCase{"SkippedLinesAndDuplicates",
                   {{"English.txt", "a;A\nno separator\n;empty key\na;again\n"}},
                   {},
                   {"[locales/English.txt] line 2: not a key;value line",
                    "[locales/English.txt] line 3: not a key;value line",
                    "duplicate keys (the first value is "
                    "used): a; "}},
        TablesCase{"AFileThatIsNotALanguage",
                   {{"English.txt", "a;A\n"}, {"Deutsch.txt", "a;A\n"}, {"notes.md", "x"}},
                   {},
                   {"[locales/Deutsch.txt]: \"Deutsch\" is not a language name; known names: Afrikaans",
                    "[locales/notes.md]: not a text table"}},
        TablesCase{"NoEnglish", {{"German.txt", "a;A\n"}}, {}, {"[locales/English.txt]: missing"}}),
    [](const auto& info) { return info.param.name; });

// Klingon.txt is left out silently because its name is not a known language. The vectors are
// compared in order, so English must come before Russian.
TEST(TextTablesCheck, ShippedLanguagesAreTheTablesThatExist) {
    LocaleFolder folder;
    folder.Write("English.txt", "a;A\n");
    folder.Write("Russian.txt", "a;A\n");
    folder.Write("Klingon.txt", "a;A\n");
    EXPECT_EQ(ShippedLanguages(Engine::ContentLoader(folder.Root())),
              (std::vector<Engine::SystemLanguage>{Engine::SystemLanguage::English,
                                                   Engine::SystemLanguage::Russian}));
}

}  // namespace
