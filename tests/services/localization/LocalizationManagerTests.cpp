/*
 * Runs the localization service against real table files, an in-memory preference store and a
 * simulated world whose frames drive the content loading. A test writes files or preferences
 * first, creates the manager with Make, then calls Settle so the pending load can finish before it
 * reads texts. One counter records language switch notices, which tells a finished load from a
 * mere request. The label tests build on the same fixture and check that a text component follows
 * the manager through loads, switches and its own destruction.
 */
#include "services/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "LocaleFolder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/content/ContentFrameLoading.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/ui/Text.h"
#include "services/localization/LocalizedTextMesh.h"
#include "support/TestWorld.h"

namespace {

using Engine::SystemLanguage;
using Nixa::Localization::LocalizationManager;

constexpr const char* English = "hello;Hello\ngoal#one;Serve {n} client\ngoal#other;Serve {n} clients\n";
constexpr const char* German = "hello;Hallo\ngoal#one;Bediene {n} Gast\ngoal#other;Bediene {n} Gäste\n";
// Has one, few and many but no other, unlike the English and German tables, so a count resolved
// with English rules would miss its key here for anything but 1.
constexpr const char* Russian =
    "hello;Привет\ngoal#one;Обслужите {n} клиента\ngoal#few;Обслужите {n} клиентов\n"
    "goal#many;Обслужите {n} клиентов\n";

class LocalizationTest : public ::testing::Test {
protected:
    // Member order matters: the folder must exist before the loader takes its root, and the world
    // is declared after the loader, the frame system and the store it refers to, so it is
    // destroyed before them. Tests may still overwrite the tables written here, as long as they do
    // it before the load.
    LocalizationTest() : loader(folder.Root()), loading(loader) {
        folder.Write("English.txt", English);
        folder.Write("German.txt", German);
        folder.Write("Russian.txt", Russian);
        world.World().AddFrameSystem(loading);
        world.Bind<Engine::PreferenceStore>(store);
        world.Bind(loader);
    }

    // Unknown leaves the choice to the stored and device languages. The environment is passed as a
    // fixed map, so the LANG of the machine running the tests does not decide the outcome.
    // Subscribing after the component is added still catches the first notice, because the first
    // load only finishes in later frames.
    LocalizationManager& Make(SystemLanguage requested = SystemLanguage::Unknown,
                              std::map<std::string, std::string, std::less<>> environment = {}) {
        auto& manager =
            world.Create("LocalizationManager")
                .AddComponent<LocalizationManager>(requested, Engine::FixedEnvironment(environment));
        world.Bind(manager);
        switches = manager.LanguageSwitchHandler.Subscribe([this] { ++switched; });
        return manager;
    }
    // Runs frames until the service has a table (a bounded number: a load takes a few).
    void Settle(LocalizationManager& manager) {
        // Once the manager is inited, only the pending count keeps this loop going, which is what
        // carries a later language switch to its end. If no table can be loaded the manager stays
        // uninited and the loop stops after 20 frames instead of hanging.
        for (int i = 0; i < 20 && (!manager.IsInited() || loader.PendingCount() > 0); ++i) {
            world.Frames(1);
        }
        // Two more frames run in every case, leaving time for work that follows the last finished
        // load.
        world.Frames(2);
    }

    LocaleFolder folder;
    Engine::ContentLoader loader;
    Engine::ContentFrameLoading loading;
    Engine::MemoryPreferenceStore store;
    TestWorld world;
    Engine::CapturingLogSink log;
    // Declared after the world, so the subscription is released before the manager that lives in
    // the world.
    Engine::Subscription switches;
    int switched = 0;
};

// No frame has run yet, so there is no table: a plain key is returned as it is, and a counted key
// comes back without a form suffix or number.
TEST_F(LocalizationTest, BeforeTheFirstLoadKeysComeBackUnchanged) {
    auto& manager = Make();
    EXPECT_FALSE(manager.IsInited());
    EXPECT_EQ(manager.GetString("hello"), "hello");
    EXPECT_EQ(manager.GetString(""), "");
    EXPECT_EQ(manager.GetCountString("goal", 3), "goal");
}

struct ChoiceCase {
    const char* name;
    const char* stored;  // null: no "Language" entry
    std::map<std::string, std::string, std::less<>> environment;
    SystemLanguage expected;
    const char* hello;
};

// Adds only the parameter interface, since LocalizationTest already derives from testing::Test and
// TestWithParam would bring in a second Test base.
class LanguageChoice : public LocalizationTest, public ::testing::WithParamInterface<ChoiceCase> {};

// The stored name must be in place before Make, which creates the manager that reads it.
// Afterwards the store must hold the language actually used: a stored "Italian" without a table
// ends as "English". One notice is expected even then, so falling back does not announce the
// failed attempt.
TEST_P(LanguageChoice, PicksTheStoredThenTheDeviceLanguageThenEnglish) {
    const auto& c = GetParam();
    if (c.stored) {
        store.SetString("Language", c.stored);
    }
    auto& manager = Make(SystemLanguage::Unknown, c.environment);
    Settle(manager);
    ASSERT_TRUE(manager.IsInited());
    EXPECT_EQ(manager.CurrentLanguage(), c.expected);
    EXPECT_EQ(manager.GetString("hello"), c.hello);
    EXPECT_EQ(store.GetString("Language"), Engine::SystemLanguageName(c.expected));
    EXPECT_EQ(switched, 1);
}

// Device values carry a region and often an encoding that do not affect the choice: de_AT.UTF-8
// and de_DE both give German. LANG=C names no language and ends in English.
INSTANTIATE_TEST_SUITE_P(
    Sources, LanguageChoice,
    ::testing::Values(
        ChoiceCase{"StoredGerman", "German", {{"LANG", "ru_RU.UTF-8"}}, SystemLanguage::German, "Hallo"},
        ChoiceCase{"UnknownStoredNameTakesTheDevice",
                   "Klingon",
                   {{"LANG", "ru_RU.UTF-8"}},
                   SystemLanguage::Russian,
                   "Привет"},
        // A stored value cannot name another file: it is only ever looked up in the list of languages.
        ChoiceCase{
            "StoredPathIsNotALanguage", "../English", {{"LANG", "de_DE"}}, SystemLanguage::German, "Hallo"},
        ChoiceCase{"NothingStoredTakesTheDevice",
                   nullptr,
                   {{"LC_ALL", "de_AT.UTF-8"}},
                   SystemLanguage::German,
                   "Hallo"},
        ChoiceCase{"DeviceLanguageWithoutATableEndsInEnglish",
                   nullptr,
                   {{"LANG", "fr_FR.UTF-8"}},
                   SystemLanguage::English,
                   "Hello"},
        ChoiceCase{
            "StoredLanguageWithoutATableEndsInEnglish", "Italian", {}, SystemLanguage::English, "Hello"},
        ChoiceCase{"NoDeviceLanguageIsEnglish", nullptr, {{"LANG", "C"}}, SystemLanguage::English, "Hello"}),
    [](const auto& info) { return info.param.name; });

// The explicit request also replaces the stored "German", so the next start without a request
// would read "Russian".
TEST_F(LocalizationTest, AGivenLanguageWinsOverTheStoredOne) {
    store.SetString("Language", "German");
    auto& manager = Make(SystemLanguage::Russian);
    Settle(manager);
    EXPECT_EQ(manager.CurrentLanguage(), SystemLanguage::Russian);
    EXPECT_EQ(store.GetString("Language"), "Russian");
}

TEST_F(LocalizationTest, MissingKeysShowTheKey) {
    auto& manager = Make(SystemLanguage::English);
    Settle(manager);
    EXPECT_EQ(manager.GetString("nope"), "nope");
    EXPECT_EQ(manager.GetString(""), "");
    EXPECT_EQ(manager.GetString("Hello"), "Hello");  // keys are case-sensitive
}

TEST_F(LocalizationTest, CountedTextsTakeTheLanguagesForm) {
    auto& manager = Make(SystemLanguage::English);
    Settle(manager);
    EXPECT_EQ(manager.GetCountString("goal", 1), "Serve 1 client");
    EXPECT_EQ(manager.GetCountString("goal", 5), "Serve 5 clients");
    EXPECT_EQ(manager.GetCountString("missing", 5), "missing");
    manager.SwitchLanguage(SystemLanguage::Russian);
    Settle(manager);
    // The plural rule changes together with the table: 21 takes the one form in Russian, where
    // English would ask for other.
    EXPECT_EQ(manager.GetCountString("goal", 1), "Обслужите 1 клиента");
    EXPECT_EQ(manager.GetCountString("goal", 3), "Обслужите 3 клиентов");
    EXPECT_EQ(manager.GetCountString("goal", 21), "Обслужите 21 клиента");
}

TEST_F(LocalizationTest, AnEnglishStandInCountsInEnglish) {
    // Italian has no table: English forms must be chosen by English rules, not Italian ones.
    auto& manager = Make(SystemLanguage::Italian);
    Settle(manager);
    EXPECT_EQ(manager.GetCountString("goal", 1), "Serve 1 client");
}

// The first value wins, so x stays "1", and the log line lists only the repeated key, not y.
TEST_F(LocalizationTest, DuplicatesAreLoggedOncePerLoad) {
    folder.Write("English.txt", "x;1\nx;2\ny;1\n");
    auto& manager = Make(SystemLanguage::English);
    Settle(manager);
    EXPECT_EQ(manager.GetString("x"), "1");
    EXPECT_EQ(log.Count("Duplicates found: x; "), 1);
}

// The language and the stored name change at once, while texts and the notice wait for the new
// table. Until Settle runs, "hello" therefore still reads "Hello" although the current language is
// already German.
TEST_F(LocalizationTest, SwitchingLoadsTheNewTableAndAnswersFromTheOldMeanwhile) {
    auto& manager = Make(SystemLanguage::English);
    Settle(manager);
    ASSERT_EQ(switched, 1);
    manager.SwitchLanguage(SystemLanguage::German);
    EXPECT_EQ(manager.CurrentLanguage(), SystemLanguage::German);
    EXPECT_EQ(store.GetString("Language"), "German");
    EXPECT_EQ(manager.GetString("hello"), "Hello");
    Settle(manager);
    EXPECT_EQ(manager.GetString("hello"), "Hallo");
    EXPECT_EQ(switched, 2);
}

// The single notice comes from the first load; asking for the same language again adds none.
TEST_F(LocalizationTest, SwitchingToTheCurrentLanguageDoesNothing) {
    auto& manager = Make(SystemLanguage::German);
    Settle(manager);
    manager.SwitchLanguage(SystemLanguage::German);
    Settle(manager);
    EXPECT_EQ(switched, 1);
}

// There is no Settle between the two calls, so German is overtaken before it lands. The two
// notices are the first English load and Russian; German never announces itself.
TEST_F(LocalizationTest, TheLastOfTwoQuickSwitchesLands) {
    auto& manager = Make(SystemLanguage::English);
    Settle(manager);
    manager.SwitchLanguage(SystemLanguage::German);
    manager.SwitchLanguage(SystemLanguage::Russian);
    Settle(manager);
    EXPECT_EQ(manager.CurrentLanguage(), SystemLanguage::Russian);
    EXPECT_EQ(manager.GetString("hello"), "Привет");
    EXPECT_EQ(switched, 2);
}

// Italian has no table and its English fallback is gone too, so Settle runs to its frame limit and
// keys keep showing as themselves.
TEST_F(LocalizationTest, WithoutAnEnglishTableTheServiceNeverBecomesReady) {
    std::filesystem::remove(folder.Root() / "locales" / "English.txt");
    auto& manager = Make(SystemLanguage::Italian);
    Settle(manager);
    EXPECT_FALSE(manager.IsInited());
    EXPECT_EQ(manager.GetString("hello"), "hello");
    EXPECT_TRUE(log.Contains("Localization: the English table cannot be loaded"));
}

// Matching and other keys alternate, 20 of each. Table order makes the fifteenth match ui_item_14;
// alphabetical order would put ui_item_10 to ui_item_19 before ui_item_2 and end at ui_item_4. The
// search is case-sensitive, so "Item" finds nothing.
TEST_F(LocalizationTest, KeysListGivesTheFirstFifteenInTableOrder) {
    std::string table;
    for (int i = 0; i < 20; ++i) {
        table += "ui_item_" + std::to_string(i) + ";v\nother_" + std::to_string(i) + ";v\n";
    }
    folder.Write("English.txt", table);
    auto& manager = Make(SystemLanguage::English);
    Settle(manager);
    const auto keys = manager.GetKeysList("item");
    ASSERT_EQ(keys.size(), 15u);
    EXPECT_EQ(keys.front(), "ui_item_0");
    EXPECT_EQ(keys.back(), "ui_item_14");
    EXPECT_EQ(manager.GetKeysList("Item").size(), 0u);
}

class LocalizedTextMeshTest : public LocalizationTest {
protected:
    // Call Make first, so that the manager is bound before the label is created. The mesh pointer
    // follows the latest label and does not own it.
    Engine::Text& Label(const std::string& key) {
        auto& object = world.Create("Label");
        auto& text = object.AddComponent<Engine::Text>();
        mesh = &object.AddComponent<Nixa::LocalizedTextMesh>(key);
        return text;
    }
    Nixa::LocalizedTextMesh* mesh = nullptr;
};

TEST_F(LocalizedTextMeshTest, ShowsTheTextAndFollowsTheLanguage) {
    folder.Write("German.txt", std::string(German) + "two;Zwei\\nZeilen\n");
    folder.Write("English.txt", std::string(English) + "two;Two\\nlines\nempty;\n");
    auto& manager = Make(SystemLanguage::English);
    auto& text = Label("two");
    EXPECT_EQ(text.GetText(), "two");  // no table yet: the key
    Settle(manager);
    EXPECT_EQ(text.GetText(), "Two\nlines");
    manager.SwitchLanguage(SystemLanguage::German);
    Settle(manager);
    EXPECT_EQ(text.GetText(), "Zwei\nZeilen");

    // The label can be given another key or count after it was built, and the text changes at once
    // without a frame. An empty key gives an empty text.
    mesh->SetCountText("goal", 1);
    EXPECT_EQ(text.GetText(), "Bediene 1 Gast");
    mesh->SetText("");
    EXPECT_EQ(text.GetText(), "");
    mesh->SetText("missing_key");
    EXPECT_EQ(text.GetText(), "missing_key");
}

// A key with an empty value is found, so the label goes blank instead of falling back to showing
// "empty".
TEST_F(LocalizedTextMeshTest, AnEmptyValueEmptiesTheText) {
    folder.Write("English.txt", "empty;\n");
    auto& manager = Make(SystemLanguage::English);
    auto& text = Label("empty");
    Settle(manager);
    EXPECT_EQ(text.GetText(), "");
}

TEST_F(LocalizedTextMeshTest, ADestroyedLabelNoLongerListens) {
    auto& manager = Make(SystemLanguage::English);
    Label("hello");
    Settle(manager);
    const std::size_t listening = manager.LanguageSwitchHandler.ListenerCount();
    // The following frame lets the scene carry out the destruction before listeners are counted.
    // Exactly one must go: the label's own, while the fixture's subscription stays. The mesh
    // pointer must not be used after this.
    world.Scene().Destroy(mesh->GetGameObject());
    world.Frames(1);
    EXPECT_EQ(manager.LanguageSwitchHandler.ListenerCount(), listening - 1);
    manager.SwitchLanguage(SystemLanguage::German);
    Settle(manager);  // must not touch the destroyed label
}

}  // namespace
