#pragma once
// Build and run settings: the keys and ids of the ad, analytics, attribution and portal services, the consent
// page addresses, the behaviour of the local ad network, and which analytics back-ends record. Three layers,
// each overriding the one before:
//   1. the defaults in content/settings.json;
//   2. settings.json in the user's data folder (optional);
//   3. environment variables ZUZUVIDI_<NAME>, NAME being the setting's name in upper case
//      (ad_sdk_key -> ZUZUVIDI_AD_SDK_KEY).
// Every value is checked for its form. A bad value is reported naming the layer and the setting, never the
// value, and the value of the layer below stays in force. The keys, ids and addresses are Secrets: they are
// never logged or shown.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/ContentErrors.h"
#include "engine/platform/Environment.h"
#include "engine/settings/Secret.h"

namespace Engine {

struct Settings {
    Secret AdSdkKey;              // ad_sdk_key: 86 letters, digits and hyphens
    Secret InterstitialAdUnitId;  // interstitial_ad_unit_id: 16 lower-case hexadecimal digits
    Secret RewardedAdUnitId;      // rewarded_ad_unit_id: 16 lower-case hexadecimal digits
    Secret AnalyticsGameKey;      // analytics_game_key: 32 lower-case hexadecimal digits
    Secret AnalyticsSecretKey;    // analytics_secret_key: 40 lower-case hexadecimal digits
    Secret AttributionDevKey;     // attribution_dev_key: 22 letters and digits
    Secret PortalGameKey;         // portal_game_key: 1 to 64 letters, digits, hyphens and underscores
    Secret PrivacyPolicyUrl;      // privacy_policy_url: an http or https address
    Secret LearnMoreUrl;          // learn_more_url: an http or https address

    float AdFillRate = 1.0f;     // ad_fill_rate: share of ad requests the local network fills, 0 to 1
    float AdLoadDelay = 1.0f;    // ad_load_delay: seconds a local ad takes to load, 0 to 600
    float AdFailureRate = 0.0f;  // ad_failure_rate: share of shows that fail, 0 to 1
    bool Offline = false;        // offline: the network is reported unreachable

    // The analytics back-ends, each written to analytics.jsonl in the data folder; false: that one records
    // nothing.
    bool AnalyticsGameEvents = true;         // analytics_game_events
    bool AnalyticsCloudEvents = true;        // analytics_cloud_events
    bool AnalyticsAttributionEvents = true;  // analytics_attribution_events
    // What the cloud analytics service is told at start: 1 to 64 letters, digits, hyphens or underscores.
    std::string CloudUserId = "oysz_drcy_076";  // cloud_user_id
    std::string CloudSignUpMethod = "Google";   // cloud_sign_up_method
};

struct SettingsSources {
    std::filesystem::path defaultsFile;   // required
    std::filesystem::path overridesFile;  // may be empty or missing
    EnvironmentLookup environment;        // may be empty
};

// Reads the three layers. Problems are added to `errors` with the prefix "Settings".
Settings LoadSettings(const SettingsSources& sources, ContentErrors& errors);
// The usual sources: <contentRoot>/settings.json, <dataFolder>/settings.json and this process's environment.
SettingsSources DefaultSettingsSources(const std::filesystem::path& contentRoot,
                                       const std::filesystem::path& dataFolder);

// One line per setting for a listing: the name and its value, secrets masked.
std::vector<std::pair<std::string, std::string>> DescribeSettings(const Settings& settings);

// The rule a secret setting's value breaks ("must be 16 lower-case hexadecimal digits"), or empty when the
// value has the setting's form. An unknown name or a setting that is no secret breaks "is not a secret
// setting".
std::string SecretFormProblem(std::string_view name, const Secret& value);

// The environment variable that overrides a setting: "ad_sdk_key" -> "ZUZUVIDI_AD_SDK_KEY".
std::string SettingEnvironmentName(std::string_view name);

}  // namespace Engine
