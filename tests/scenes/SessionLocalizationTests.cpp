#include <gtest/gtest.h>

#include "engine/platform/BrowserOpener.h"
#include "scenes/GameSession.h"
#include "services/localization/LocalizationManager.h"

namespace {

using Engine::SystemLanguage;
using namespace Zuzuvidi;

std::unique_ptr<GameSession> Session(SystemLanguage language,
                                     std::map<std::string, std::string, std::less<>> env) {
    SessionOptions options;
    options.language = language;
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
        EXPECT_EQ(session->Store().GetString("Language"), Engine::SystemLanguageName(c.expected));
        EXPECT_NE(localization.GetString("privacy_main_accept"), "privacy_main_accept");
    }
}

TEST(SessionLocalization, TwoRunsInOneProcessKeepTheirOwnLanguage) {
    auto german = Session(SystemLanguage::German, {});
    auto russian = Session(SystemLanguage::Russian, {});
    german->Start();
    russian->Start();
    german->Advance(0.1);
    russian->Advance(0.1);
    EXPECT_EQ(german->Localization().GetString("privacy_main_accept"), "Akzeptieren");
    EXPECT_EQ(russian->Localization().GetString("privacy_main_accept"), "Принять");
}

}  // namespace
