/*
 * Checks how a language is found from its name, from a POSIX locale name and from environment
 * variables, and which addresses a browser opener accepts. The device language takes two steps:
 * the first variable that is set gives a locale name, and that name gives the language. Names that
 * cannot be placed end as Unknown or as an empty result.
 */
#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>

#include "engine/platform/BrowserOpener.h"

namespace {

using Engine::SystemLanguage;

TEST(SystemLanguage, NamesRoundTripAndNothingElseParses) {
    for (SystemLanguage language : Engine::AllSystemLanguages()) {
        EXPECT_EQ(Engine::ParseSystemLanguage(Engine::SystemLanguageName(language)), language);
    }
    // The match is exact: other letter case, a leading space, a path or a suffix is refused, and
    // so is the word Unknown.
    for (const char* name : {"german", "GERMAN", "German.txt", "../German", "locales/German", "Unknown", "",
                             " German", "Klingon"}) {
        EXPECT_FALSE(Engine::ParseSystemLanguage(name).has_value()) << name;
    }
}

struct LocaleNameCase {
    const char* name;
    SystemLanguage language;
};

// Empty, since the parameter carries all that a case needs; each value below becomes a test of its
// own.
class LocaleNames : public ::testing::TestWithParam<LocaleNameCase> {};

TEST_P(LocaleNames, GiveTheirLanguage) {
    EXPECT_EQ(Engine::LanguageOfLocaleName(GetParam().name), GetParam().language) << GetParam().name;
}

// The language code at the front decides: the territory, the codeset after the dot and the
// modifier after @ are dropped, so "pt_BR@euro" is read as "pt". Letter case is ignored, as
// "EN_us.utf8" shows. C and POSIX name no language.
INSTANTIATE_TEST_SUITE_P(Posix, LocaleNames,
                         ::testing::Values(LocaleNameCase{"de_DE.UTF-8", SystemLanguage::German},
                                           LocaleNameCase{"ru_RU", SystemLanguage::Russian},
                                           LocaleNameCase{"es", SystemLanguage::Spanish},
                                           LocaleNameCase{"pt_BR@euro", SystemLanguage::Portuguese},
                                           LocaleNameCase{"EN_us.utf8", SystemLanguage::English},
                                           LocaleNameCase{"nb_NO.UTF-8", SystemLanguage::Norwegian},
                                           LocaleNameCase{"C", SystemLanguage::Unknown},
                                           LocaleNameCase{"POSIX", SystemLanguage::Unknown},
                                           LocaleNameCase{"C.UTF-8", SystemLanguage::Unknown},
                                           LocaleNameCase{"", SystemLanguage::Unknown},
                                           LocaleNameCase{"xx_YY", SystemLanguage::Unknown}));

TEST(SystemLanguage, DeviceLanguageTakesLcAllThenLcMessagesThenLang) {
    using Engine::FixedEnvironment;
    EXPECT_EQ(Engine::DeviceLanguage(FixedEnvironment({{"LANG", "de_DE.UTF-8"}})), SystemLanguage::German);
    EXPECT_EQ(Engine::DeviceLanguage(FixedEnvironment({{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "ru_RU.UTF-8"}})),
              SystemLanguage::Russian);
    EXPECT_EQ(Engine::DeviceLanguage(FixedEnvironment({{"LANG", "de_DE"}, {"LC_MESSAGES", "es_ES"}})),
              SystemLanguage::Spanish);
    // An empty variable is not set.
    EXPECT_EQ(Engine::DeviceLanguage(FixedEnvironment({{"LC_ALL", ""}, {"LANG", "de_DE"}})),
              SystemLanguage::German);
    EXPECT_EQ(Engine::DeviceLanguage(FixedEnvironment({{"LANG", "C.UTF-8"}})), SystemLanguage::Unknown);
    EXPECT_EQ(Engine::DeviceLanguage(FixedEnvironment({})), SystemLanguage::Unknown);
    // A null environment counts as one with nothing set.
    EXPECT_EQ(Engine::DeviceLanguage(nullptr), SystemLanguage::Unknown);
}

TEST(BrowserOpener, OpensOnlyWebAddresses) {
    for (const char* address : {"https://example.com/privacy", "http://example.com"}) {
        EXPECT_TRUE(Engine::IsWebAddress(address)) << address;
    }
    // A scheme alone, blanks or line breaks, and a space before the scheme are refused, along with
    // other schemes and none.
    for (const char* address :
         {"", "https://", "file:///etc/passwd", "--help", "javascript:alert(1)", "https://example.com/a b",
          "https://example.com/\n--x", " https://example.com", "example.com"}) {
        EXPECT_FALSE(Engine::IsWebAddress(address)) << address;
    }
    Engine::RecordingBrowserOpener opener;
    EXPECT_TRUE(opener.Open("https://example.com/privacy"));
    EXPECT_FALSE(opener.Open("--help"));
    // The refused address is not recorded.
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://example.com/privacy"});
}

}  // namespace
