/*
 * Checks that a game run picks its language and that its texts come out in that language, both in
 * direct lookups and on the start screen. The tests build their sessions through one helper, which
 * fixes the language and the environment and can hand several runs the same loaded content. A
 * session has to be started and advanced a little before its localization or widgets are read,
 * because the language loads in the first frames. Widgets are looked up by their path in the
 * active scene and mostly compared with literal texts, so renaming a widget or rewording a
 * translation shows up here.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/platform/BrowserOpener.h"
#include "engine/ui/Text.h"
#include "scenes/GameSession.h"
#include "services/localization/LocalizationManager.h"

namespace {

using Engine::SystemLanguage;
using namespace Zuzuvidi;

// The environment is fixed by the caller, so the LANG of the machine running the tests cannot
// decide a result. Failure is reported with EXPECT because ASSERT cannot be used in a function
// that returns a value; the caller then receives null.
std::unique_ptr<GameSession> Session(SystemLanguage language,
                                     std::map<std::string, std::string, std::less<>> env,
                                     std::shared_ptr<const GameContent> content = nullptr) {
    SessionOptions options;
    options.language = language;
    options.content = std::move(content);
    options.environment = Engine::FixedEnvironment(std::move(env));
    Engine::ContentErrors errors;
    auto session = GameSession::Create(options, errors);
    EXPECT_TRUE(session) << errors.ToString();
    return session;
}

TEST(SessionLocalization, ARunLoadsTheGivenOrTheDeviceLanguageInItsFirstFrames) {
    struct Case {
        SystemLanguage given;
        const char* lang;
        SystemLanguage expected;
    };
    // A given language wins over LANG: German stays German under ru_RU. Unknown lets LANG decide,
    // which gives Russian, and fr_FR falls back to English.
    for (const Case& c : {Case{SystemLanguage::German, "ru_RU.UTF-8", SystemLanguage::German},
                          Case{SystemLanguage::Unknown, "ru_RU.UTF-8", SystemLanguage::Russian},
                          Case{SystemLanguage::Unknown, "fr_FR.UTF-8", SystemLanguage::English}}) {
        auto session = Session(c.given, {{"LANG", c.lang}});
        ASSERT_TRUE(session);
        session->Start();
        session->Advance(0.1);
        auto& localization = session->Localization();
        EXPECT_TRUE(localization.IsInited()) << c.lang;
        EXPECT_EQ(localization.CurrentLanguage(), c.expected) << c.lang;
        // The language in use is stored by name, also when it came from the fallback: the fr_FR
        // run stores the name of English.
        EXPECT_EQ(session->Store().GetString("Language"), Engine::SystemLanguageName(c.expected));
        // Comparing with the key catches a lookup that hands the key back instead of a
        // translation.
        EXPECT_NE(localization.GetString("privacy_main_accept"), "privacy_main_accept");
    }
}

TEST(SessionLocalization, TwoRunsInOneProcessKeepTheirOwnLanguage) {
    // Runs that share the content share its parsed tables too; each still reads its own language's.
    Engine::ContentErrors errors;
    const auto content = GameContent::LoadShared({}, errors);
    ASSERT_TRUE(content) << errors.ToString();
    auto german = Session(SystemLanguage::German, {}, content);
    auto russian = Session(SystemLanguage::Russian, {}, content);
    auto secondGerman = Session(SystemLanguage::German, {}, content);
    // All three sessions exist before the first one starts, and all have loaded before anything is
    // compared. With a Russian run between two German ones, a language kept in the shared tables
    // would give at least one of them the wrong word.
    for (auto* session : {german.get(), russian.get(), secondGerman.get()}) {
        session->Start();
        session->Advance(0.1);
    }
    EXPECT_EQ(german->Localization().GetString("privacy_main_accept"), "Akzeptieren");
    EXPECT_EQ(russian->Localization().GetString("privacy_main_accept"), "Принять");
    EXPECT_EQ(secondGerman->Localization().GetString("privacy_main_accept"), "Akzeptieren");
}

// One row of the table below: the level counts from 1 as the player sees it, and goal and title
// are the exact texts expected on the panel.
struct StartScreenCase {
    SystemLanguage language;
    int level;
    const char* goal;
    const char* title;
};

class StartScreenTexts : public ::testing::TestWithParam<StartScreenCase> {};

// The goals of restaurant 1: level 1 serves 2 clients, level 18 delivers 16 dishes in 140 seconds, level 21
// earns 282 berries in 150 seconds.
TEST_P(StartScreenTexts, ReadInTheRunsLanguageWithTheirCountsFormsRight) {
    const auto& c = GetParam();
    auto session = Session(c.language, {});
    ASSERT_TRUE(session);
    // The store holds the number of levels already won, so the screen opens on the one after: 17
    // stored opens level 18, and 0 opens level 1.
    session->Store().SetInt("LevelNum1", c.level - 1);
    session->Start();
    session->Advance(0.5);
    auto* goal = session->World().ActiveScene().FindObject("GameUI/StartScreen/Panel/Goal");
    auto* title = session->World().ActiveScene().FindObject("GameUI/StartScreen/Panel/Title");
    auto* tap = session->World().ActiveScene().FindObject("GameUI/StartScreen/Panel/Tap/Label");
    ASSERT_TRUE(goal && title && tap);
    EXPECT_EQ(goal->GetComponent<Engine::Text>()->GetText(), c.goal);
    EXPECT_EQ(title->GetComponent<Engine::Text>()->GetText(), c.title);
    // A layout's own text follows the language too.
    EXPECT_EQ(tap->GetComponent<Engine::Text>()->GetText(),
              session->Localization().GetString("start_tap_to_play"));
    // The comparison above would also hold if both sides were the bare key, so this rules that
    // out.
    EXPECT_NE(tap->GetComponent<Engine::Text>()->GetText(), "start_tap_to_play");
}

// Russian carries the hard counts: 16 takes the form for many (блюд), while 282 ends in 2 and
// takes the form for few (ягоды). With 2 clients the noun is a living being in the accusative,
// hence клиентов.
INSTANTIATE_TEST_SUITE_P(
    Levels, StartScreenTexts,
    ::testing::Values(
        StartScreenCase{SystemLanguage::English, 1, "Serve 2 clients", "Level 1"},
        StartScreenCase{SystemLanguage::German, 1, "Bediene 2 Gäste", "Level 1"},
        StartScreenCase{SystemLanguage::Russian, 1, "Обслужите 2 клиентов", "Уровень 1"},
        StartScreenCase{SystemLanguage::Spanish, 1, "Atiende a 2 clientes", "Nivel 1"},
        StartScreenCase{SystemLanguage::English, 18, "Deliver 16 dishes in 140 seconds", "Level 18"},
        StartScreenCase{SystemLanguage::Russian, 18, "Доставьте 16 блюд за 140 секунд", "Уровень 18"},
        StartScreenCase{SystemLanguage::Russian, 21, "Заработайте 282 ягоды за 150 секунд", "Уровень 21"}));

TEST(SessionLocalization, SwitchingTheLanguageRewritesTheOpenStartScreen) {
    auto session = Session(SystemLanguage::English, {});
    session->Start();
    session->Advance(0.5);
    auto* goal = session->World().ActiveScene().FindObject("GameUI/StartScreen/Panel/Goal");
    ASSERT_TRUE(goal);
    // Pins the English text first, so the German one below can only come from the switch. The same
    // widget is read both times, which shows that its text is rewritten in place.
    ASSERT_EQ(goal->GetComponent<Engine::Text>()->GetText(), "Serve 2 clients");
    session->Localization().SwitchLanguage(SystemLanguage::German);
    session->Advance(0.2);
    EXPECT_EQ(goal->GetComponent<Engine::Text>()->GetText(), "Bediene 2 Gäste");
}

}  // namespace
