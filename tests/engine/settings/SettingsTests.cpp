/*
 * Loads settings from up to three layers, a defaults file, an overrides file and environment
 * variables, where a valid value in a later layer replaces the one below. The fixture writes a
 * complete defaults file to a temporary folder before each test, and the tests add the other
 * layers as they need them. Faults are collected in a ContentErrors rather than thrown, so a test
 * can check the messages and the settings that remain. Several tests also check that a secret's
 * text does not reach a message or a description.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Log.h"
#include "engine/settings/Settings.h"
#include "engine/store/TempFolder.h"

namespace Engine {
namespace {

// Forty letters, a hyphen and forty-five digits make 86 characters, so this one key uses every
// kind of character the rule allows.
const std::string kSdkKey = std::string(40, 'A') + "-" + std::string(45, '7');  // 86 characters
const std::string kOtherSdkKey = std::string(86, 'b');

// A JSON string of the text (built by appending: GCC 12 misreports "literal" + std::string in optimised
// builds).
std::string Quoted(const std::string& text) {
    // Nothing is escaped, so the text must not hold quotes or backslashes.
    std::string quoted(1, '"');
    quoted += text;
    quoted += '"';
    return quoted;
}

// Each test gets its own fixture object, and with it a new folder and an empty error list.
class SettingsTest : public ::testing::Test {
protected:
    // Every value here keeps the rules tested below, so an error in a test comes from what that
    // test adds. The two addresses use https and http, which covers both accepted schemes.
    void SetUp() override {
        Write(Defaults(), R"({
            "ad_sdk_key": ")" +
                              kSdkKey + R"(",
            "interstitial_ad_unit_id": "0123456789abcdef",
            "rewarded_ad_unit_id": "fedcba9876543210",
            "analytics_game_key": "0123456789abcdef0123456789abcdef",
            "analytics_secret_key": "0123456789abcdef0123456789abcdef01234567",
            "attribution_dev_key": "AbCdEfGhIjKlMnOpQrStUv",
            "portal_game_key": "portal-key_1",
            "privacy_policy_url": "https://example.com/privacy",
            "learn_more_url": "http://example.com/learn?x=1",
            "ad_fill_rate": 0.75,
            "ad_load_delay": 2,
            "ad_failure_rate": 0.1,
            "offline": false
        })");
    }

    std::filesystem::path Defaults() const { return _folder / "defaults.json"; }
    // Only the path is fixed here; the file doesn't exist until a test writes it, which is the
    // normal case of no overrides.
    std::filesystem::path Overrides() const { return _folder / "settings.json"; }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a load reads it. An existing file is replaced.
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path) << text;
    }

    // The variables come from the map a test passes. Errors add up in _errors over several calls,
    // so a test that loads twice must check for an empty list before the second load.
    Settings Load(std::map<std::string, std::string, std::less<>> environment = {}) {
        return LoadSettings({Defaults(), Overrides(), FixedEnvironment(std::move(environment))}, _errors);
    }

    Testing::TempFolder _folder;
    ContentErrors _errors;
};

TEST_F(SettingsTest, TheRepositoryDefaultsAreValid) {
    // No overrides file and no environment are given, so the result depends on the repository's
    // file alone.
    const Settings settings =
        LoadSettings({std::filesystem::path(ZZ_SOURCE_DIR) / "content/settings.json", {}, {}}, _errors);
    EXPECT_TRUE(_errors.Empty()) << _errors.ToString();
    for (const Secret* secret :
         {&settings.AdSdkKey, &settings.InterstitialAdUnitId, &settings.RewardedAdUnitId,
          &settings.AnalyticsGameKey, &settings.AnalyticsSecretKey, &settings.AttributionDevKey,
          &settings.PortalGameKey, &settings.PrivacyPolicyUrl, &settings.LearnMoreUrl}) {
        EXPECT_FALSE(secret->Empty());
    }
}

TEST_F(SettingsTest, DataFolderFileThenEnvironmentOverrideTheDefaults) {
    // The fill rate is set in all three layers, 0.75, 0.5 and 0.25, and the environment's must
    // win; the key and the offline switch stop at the overrides file.
    Write(Overrides(), R"({"ad_sdk_key": ")" + kOtherSdkKey + R"(", "ad_fill_rate": 0.5, "offline": true})");
    const Settings settings =
        Load({{"ZUZUVIDI_AD_FILL_RATE", "0.25"}, {"ZUZUVIDI_REWARDED_AD_UNIT_ID", "00000000000000ff"}});
    EXPECT_TRUE(_errors.Empty()) << _errors.ToString();
    EXPECT_EQ(settings.AdSdkKey.Reveal(), kOtherSdkKey);
    // These fractions are exact in binary, so plain equality holds without a tolerance.
    EXPECT_EQ(settings.AdFillRate, 0.25f);
    EXPECT_TRUE(settings.Offline);
    EXPECT_EQ(settings.RewardedAdUnitId.Reveal(), "00000000000000ff");
    // Neither later layer names this setting or the load delay, so both must come through from the
    // defaults.
    EXPECT_EQ(settings.InterstitialAdUnitId.Reveal(), "0123456789abcdef");
    EXPECT_EQ(settings.AdLoadDelay, 2.0f);
    EXPECT_EQ(settings.LearnMoreUrl.Reveal(), "http://example.com/learn?x=1");
}

TEST_F(SettingsTest, MissingOverridesAreFineAndMissingDefaultsAreAnError) {
    Load();
    EXPECT_TRUE(_errors.Empty()) << _errors.ToString();
    // The overrides file was missing in the first load and gave no error; only the defaults file
    // is required.
    std::filesystem::remove(Defaults());
    Load();
    EXPECT_TRUE(_errors.Contains("Settings: [" + Defaults().string() + "]: the settings file is missing"))
        << _errors.ToString();
}

// Every bad value is reported naming the layer and the setting, never the value, and the value below stays.
TEST_F(SettingsTest, BadValuesAreReportedWithoutTheirValueAndKeepTheLayerBelow) {
    // Every bad text value that isn't empty contains QQ, so one search shows whether a message
    // leaks it. Some values break the length and others only the characters: 85 letters are one
    // too few for the key, while 85 and an underscore have the right length. Numbers may be quoted
    // in a message, and their rules stop inside the bracket so that the wording after the number
    // is free.
    const struct {
        const char* setting;
        std::string value;  // as JSON
        const char* rule;
    } cases[] = {
        {"ad_sdk_key", Quoted(std::string(85, 'Q')), "must be 86 letters, digits or hyphens"},
        {"ad_sdk_key", Quoted(std::string(85, 'Q') + "_"), "must be 86 letters, digits or hyphens"},
        {"interstitial_ad_unit_id", "\"QQQQ456789ABCDEF\"", "must be 16 lower-case hexadecimal digits"},
        {"rewarded_ad_unit_id", "\"QQ0123456789abcdef\"", "must be 16 lower-case hexadecimal digits"},
        {"analytics_game_key", "\"QQ\"", "must be 32 lower-case hexadecimal digits"},
        {"analytics_secret_key", "\"QQ\"", "must be 40 lower-case hexadecimal digits"},
        {"attribution_dev_key", "\"QQQQQQQQQQQQQQQQQQQQQ-\"", "must be 22 letters or digits"},
        {"portal_game_key", "\"QQ QQ\"", "must be 1 to 64 letters, digits, hyphens or underscores"},
        {"privacy_policy_url", "\"ftp://QQ.example\"", "must be an http:// or https:// address"},
        {"learn_more_url", "\"https://QQ example\"", "must be an http:// or https:// address"},
        {"learn_more_url", "\"https:///QQ\"", "must be an http:// or https:// address"},
        {"ad_sdk_key", "12345", "expected a string, found an integer"},
        {"ad_fill_rate", "1.5", "must be a number from 0 to 1 (found 1.5"},
        {"ad_failure_rate", "-0.5", "must be a number from 0 to 1 (found -0.5"},
        {"ad_load_delay", "\"QQ\"", "expected a number, found a string"},
        {"offline", "\"QQ\"", "expected a boolean, found a string"},
        {"analytics_cloud_events", "\"QQ\"", "expected a boolean, found a string"},
        {"cloud_user_id", "\"QQ QQ\"", "must be 1 to 64 letters, digits, hyphens or underscores"},
        {"cloud_sign_up_method", "\"\"", "must be 1 to 64 letters, digits, hyphens or underscores"},
        {"ad_sdk_kee", "\"QQ\"", "unknown setting"},
    };
    for (const auto& c : cases) {
        // A new list for each case, so that the count of exactly one error belongs to this value.
        ContentErrors errors;
        Write(Overrides(), std::string("{\"") + c.setting + "\": " + c.value + "}");
        const Settings settings = LoadSettings({Defaults(), Overrides(), {}}, errors);
        ASSERT_EQ(errors.Size(), 1u) << c.setting << " " << c.value << "\n" << errors.ToString();
        const std::string expected =
            "Settings: [" + Overrides().string() + "] " + c.setting + ": " + std::string(c.rule);
        // Searching backwards from position 0 can only match at the start, so this checks that the
        // message begins with the expected text.
        EXPECT_EQ(errors.ToString().rfind(expected, 0), 0u) << errors.ToString() << "expected: " << expected;
        EXPECT_EQ(errors.ToString().find("QQ"), std::string::npos) << errors.ToString();
        // The layer below must stay in force: a fill rate of 1.5, for example, is refused and
        // leaves the default 0.75.
        EXPECT_EQ(settings.AdSdkKey.Reveal(), kSdkKey);
        EXPECT_EQ(settings.AdFillRate, 0.75f);
        EXPECT_EQ(settings.InterstitialAdUnitId.Reveal(), "0123456789abcdef");
    }
}

TEST_F(SettingsTest, BadEnvironmentValuesNameTheVariable) {
    const Settings settings = Load({{"ZUZUVIDI_AD_SDK_KEY", "QQ-short"},
                                    {"ZUZUVIDI_AD_LOAD_DELAY", "soon"},
                                    {"ZUZUVIDI_OFFLINE", "maybe"},
                                    {"ZUZUVIDI_AD_FAILURE_RATE", "1"}});
    // The full text is compared, so the order counts as well: the key is reported before the
    // delay, although the map sorts AD_LOAD_DELAY before AD_SDK_KEY. The failure rate adds no line
    // because 1 is the upper end of its range and still allowed. The number's message quotes what
    // it found, the key's does not.
    EXPECT_EQ(
        _errors.ToString(),
        "Settings: [environment] ZUZUVIDI_AD_SDK_KEY: must be 86 letters, digits or hyphens\n"
        "Settings: [environment] ZUZUVIDI_AD_LOAD_DELAY: must be a number from 0 to 600 (found \"soon\")\n"
        "Settings: [environment] ZUZUVIDI_OFFLINE: must be true or false (or 1 or 0)\n");
    EXPECT_EQ(settings.AdSdkKey.Reveal(), kSdkKey);
    EXPECT_EQ(settings.AdFailureRate, 1.0f);
}

TEST_F(SettingsTest, AnalyticsBackEndsAndTheCloudTextsCanBeOverridden) {
    const Settings defaults = Load();
    // The defaults file names none of these three switches, so they must be on by themselves.
    EXPECT_TRUE(defaults.AnalyticsGameEvents && defaults.AnalyticsCloudEvents &&
                defaults.AnalyticsAttributionEvents);
    Write(Overrides(), R"({"analytics_game_events": false, "cloud_sign_up_method": "Mail"})");
    // The environment holds only text, so a switch is written there as 0 or false, while the JSON
    // file needs a real boolean.
    const Settings settings =
        Load({{"ZUZUVIDI_ANALYTICS_ATTRIBUTION_EVENTS", "0"}, {"ZUZUVIDI_CLOUD_USER_ID", "tester_7"}});
    EXPECT_TRUE(_errors.Empty()) << _errors.ToString();
    EXPECT_FALSE(settings.AnalyticsGameEvents);
    EXPECT_TRUE(settings.AnalyticsCloudEvents);
    EXPECT_FALSE(settings.AnalyticsAttributionEvents);
    EXPECT_EQ(settings.CloudUserId, "tester_7");
    EXPECT_EQ(settings.CloudSignUpMethod, "Mail");
}

TEST_F(SettingsTest, AMalformedFileDoesNotQuoteItsText) {
    // The string is never closed, so parsing fails inside the secret itself, where a parser's own
    // message could easily repeat the text around the fault.
    Write(Overrides(), R"({"ad_sdk_key": "QQsecretQQ)");
    Load();
    ASSERT_EQ(_errors.Size(), 1u);
    EXPECT_NE(_errors.ToString().find("malformed JSON"), std::string::npos) << _errors.ToString();
    EXPECT_EQ(_errors.ToString().find("QQ"), std::string::npos) << _errors.ToString();
}

TEST(SecretTest, StreamingAndDescribingShowOnlyAMask) {
    // The mask has a fixed eight characters for this 16-character secret, so it doesn't give away
    // the length.
    const Secret secret("abcdef0123456789");
    EXPECT_EQ(Log::Cat("ad unit ", secret), "ad unit ********");
    Settings settings;
    settings.AdSdkKey = secret;
    settings.AdFillRate = 0.5f;
    const auto lines = DescribeSettings(settings);
    const std::vector<std::pair<std::string, std::string>> firstAndLast = {lines.front(), lines.back()};
    EXPECT_EQ(lines.front(), (std::pair<std::string, std::string>{"ad_sdk_key", "********"}));
    // A secret that was never given reads differently from a masked one, so a log can show that a
    // key is missing without showing any key.
    EXPECT_EQ(lines[1], (std::pair<std::string, std::string>{"interstitial_ad_unit_id", "(not set)"}));
    EXPECT_EQ(lines.back(), (std::pair<std::string, std::string>{"cloud_sign_up_method", "Google"}));
    for (const auto& [name, shown] : lines) {
        // The search is for the secret's first six characters, so a description that shortened the
        // secret instead of masking it would fail too.
        EXPECT_EQ(shown.find("abcdef"), std::string::npos) << name;
    }
    EXPECT_EQ(SettingEnvironmentName("ad_sdk_key"), "ZUZUVIDI_AD_SDK_KEY");
}

}  // namespace
}  // namespace Engine
