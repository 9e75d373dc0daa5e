/*
 * Builds the settings from layers applied in order: the defaults file, an optional overrides file,
 * then the environment, each writing over what came before. Catalogue is the table behind all of
 * it, tying a setting's name to its member of Settings and to the rule its value must meet;
 * loading, checking and describing all go through it. A value that breaks its rule is reported and
 * skipped, so the member keeps what an earlier layer gave it.
 */
#include "engine/settings/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <variant>

#include "engine/CharConv.h"
#include "engine/json/Json.h"
#include "engine/platform/FileText.h"

namespace Engine {
namespace {

// The cast hands bytes above 0x7f to accept as 128 to 255 instead of negative numbers where char
// is signed. An empty text passes, so the callers must check the length themselves.
bool AllOf(std::string_view text, int (*accept)(int)) {
    return std::all_of(text.begin(), text.end(),
                       [accept](char c) { return accept(static_cast<unsigned char>(c)); });
}

// Upper-case A to F is refused, which isxdigit would let through.
int IsLowerHex(int c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}
// Plain ranges keep the answer independent of the C locale.
int IsAsciiAlnum(int c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
int IsAlnumOrHyphen(int c) {
    return IsAsciiAlnum(c) || c == '-';
}
int IsKeyCharacter(int c) {
    return IsAsciiAlnum(c) || c == '-' || c == '_';
}
// Visible ASCII only: spaces, control characters and bytes outside ASCII are all refused.
int IsAddressCharacter(int c) {
    return c > 0x20 && c < 0x7f;
}

// The length here and in the checks below is stated again in the rule texts of Catalogue, so the
// two must change together.
bool SdkKeyForm(std::string_view v) {
    return v.size() == 86 && AllOf(v, IsAlnumOrHyphen);
}
bool AdUnitForm(std::string_view v) {
    return v.size() == 16 && AllOf(v, IsLowerHex);
}
bool GameKeyForm(std::string_view v) {
    return v.size() == 32 && AllOf(v, IsLowerHex);
}
bool SecretKeyForm(std::string_view v) {
    return v.size() == 40 && AllOf(v, IsLowerHex);
}
bool DevKeyForm(std::string_view v) {
    return v.size() == 22 && AllOf(v, IsAsciiAlnum);
}
bool ShortNameForm(std::string_view v) {
    return !v.empty() && v.size() <= 64 && AllOf(v, IsKeyCharacter);
}
bool AddressForm(std::string_view v) {
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (v.substr(0, scheme.size()) == scheme) {
            const std::string_view rest = v.substr(scheme.size());
            return !rest.empty() && rest.front() != '/' && v.size() <= 2048 && AllOf(v, IsAddressCharacter);
        }
    }
    return false;
}

// The pointer to member says where the value goes in whichever Settings object is being filled.
// The rule is the text an error shows in place of the rejected value.
struct SecretSetting {
    Secret Settings::*member;
    bool (*valid)(std::string_view);
    const char* rule;
};
// Both limits are themselves allowed values.
struct FloatSetting {
    float Settings::*member;
    float minimum;
    float maximum;
};
struct BoolSetting {
    bool Settings::*member;
};
// A plain text that is not secret (shown as it is).
struct TextSetting {
    std::string Settings::*member;
    bool (*valid)(std::string_view);
    const char* rule;
};
// The alternative held in kind decides how a value is read, checked and shown. ApplyFile,
// ApplyEnvironment and DescribeSettings treat whatever is left after three tests as a BoolSetting,
// so a new alternative needs its own branch in each, or std::get would throw there.
struct SettingDescriptor {
    const char* name;
    std::variant<SecretSetting, FloatSetting, BoolSetting, TextSetting> kind;
};

// Built on the first call and the same vector from then on, which lets ApplyFile compare iterators
// taken from separate calls. A new setting needs its entry here, and its environment variable
// follows from the name. The order is also that of DescribeSettings.
const std::vector<SettingDescriptor>& Catalogue() {
    static const std::vector<SettingDescriptor> catalogue = {
        {"ad_sdk_key",
         SecretSetting{&Settings::AdSdkKey, SdkKeyForm, "must be 86 letters, digits or hyphens"}},
        {"interstitial_ad_unit_id", SecretSetting{&Settings::InterstitialAdUnitId, AdUnitForm,
                                                  "must be 16 lower-case hexadecimal digits"}},
        {"rewarded_ad_unit_id",
         SecretSetting{&Settings::RewardedAdUnitId, AdUnitForm, "must be 16 lower-case hexadecimal digits"}},
        {"analytics_game_key",
         SecretSetting{&Settings::AnalyticsGameKey, GameKeyForm, "must be 32 lower-case hexadecimal digits"}},
        {"analytics_secret_key", SecretSetting{&Settings::AnalyticsSecretKey, SecretKeyForm,
                                               "must be 40 lower-case hexadecimal digits"}},
        {"attribution_dev_key",
         SecretSetting{&Settings::AttributionDevKey, DevKeyForm, "must be 22 letters or digits"}},
        {"portal_game_key", SecretSetting{&Settings::PortalGameKey, ShortNameForm,
                                          "must be 1 to 64 letters, digits, hyphens or underscores"}},
        {"privacy_policy_url", SecretSetting{&Settings::PrivacyPolicyUrl, AddressForm,
                                             "must be an http:// or https:// address without spaces"}},
        {"learn_more_url", SecretSetting{&Settings::LearnMoreUrl, AddressForm,
                                         "must be an http:// or https:// address without spaces"}},
        {"ad_fill_rate", FloatSetting{&Settings::AdFillRate, 0.0f, 1.0f}},
        {"ad_load_delay", FloatSetting{&Settings::AdLoadDelay, 0.0f, 600.0f}},
        {"ad_failure_rate", FloatSetting{&Settings::AdFailureRate, 0.0f, 1.0f}},
        {"offline", BoolSetting{&Settings::Offline}},
        {"analytics_game_events", BoolSetting{&Settings::AnalyticsGameEvents}},
        {"analytics_cloud_events", BoolSetting{&Settings::AnalyticsCloudEvents}},
        {"analytics_attribution_events", BoolSetting{&Settings::AnalyticsAttributionEvents}},
        {"cloud_user_id", TextSetting{&Settings::CloudUserId, ShortNameForm,
                                      "must be 1 to 64 letters, digits, hyphens or underscores"}},
        {"cloud_sign_up_method", TextSetting{&Settings::CloudSignUpMethod, ShortNameForm,
                                             "must be 1 to 64 letters, digits, hyphens or underscores"}},
    };
    return catalogue;
}

// The shortest text of a number: 0, 1.5, 600 (a float as the float it is: 0.1, not 0.100000001).
template <typename Number>
std::string NumberText(Number value) {
    char buffer[32];
    const auto result = ToChars(buffer, buffer + sizeof buffer, value);
    // Only the characters up to result.ptr belong to the number; the rest of the buffer was never
    // set.
    return std::string(buffer, result.ptr);
}

// For ad_load_delay this reads "must be a number from 0 to 600".
std::string RangeRule(const FloatSetting& setting) {
    return "must be a number from " + NumberText(setting.minimum) + " to " + NumberText(setting.maximum);
}

// Applies one value read from a layer; `report` names the setting in errors.
struct Applier {
    // Both references belong to the caller and must outlive the Applier.
    Settings& settings;
    ContentErrors& errors;
    std::string layer;

    // The error gives the rule and not the value, so a mistyped key does not end up in a log.
    void Secret(const SecretSetting& setting, const std::string& field, const std::string& value) {
        if (!setting.valid(value)) {
            errors.Add(layer, field, setting.rule);
            return;
        }
        // Qualified because inside Applier the plain name Secret means this method.
        settings.*setting.member = Engine::Secret(value);
    }
    void Text(const TextSetting& setting, const std::string& field, const std::string& value) {
        if (!setting.valid(value)) {
            errors.Add(layer, field, setting.rule);
            return;
        }
        settings.*setting.member = value;
    }
    // Takes a double so that the range is checked before the value is narrowed to float. NaN
    // compares false with both limits, so it takes the isfinite test to refuse it.
    void Float(const FloatSetting& setting, const std::string& field, double value) {
        if (!std::isfinite(value) || value < setting.minimum || value > setting.maximum) {
            errors.Add(layer, field, RangeRule(setting) + " (found " + NumberText(value) + ")");
            return;
        }
        settings.*setting.member = static_cast<float>(value);
    }
};

// A settings file holds a dozen short values.
constexpr std::size_t MaxSettingsBytes = 64 * 1024;

// A fault in the file as a whole leaves the settings untouched, while a fault in one entry skips
// that entry and the rest still apply. A missing file is an error only when it is required.
void ApplyFile(const std::filesystem::path& file, const std::string& layer, bool required, Settings& settings,
               ContentErrors& errors) {
    // With an error code the check does not throw on a file system error; it answers false, and
    // the file then counts as missing.
    std::error_code status;
    if (!std::filesystem::exists(file, status)) {
        if (required) {
            errors.Add(layer, "", "the settings file is missing");
        }
        return;
    }
    std::string readError;
    const std::optional<std::string> read = ReadFileText(file, MaxSettingsBytes, readError);
    if (!read) {
        errors.Add(layer, "", "the settings file cannot be read: " + readError);
        return;
    }
    const std::string& text = *read;
    // The parser's message may quote the text near the fault, which can be part of a key: quote nothing.
    const std::optional<Json> parsed = ParseJson(text, layer, errors, JsonParseQuoting::Hide);
    if (!parsed) {
        return;
    }
    // An array or a bare number is valid JSON too, but has no named settings to go through.
    if (!parsed->is_object()) {
        errors.Add(layer, "", "expected an object of settings, found " + JsonTypeName(*parsed));
        return;
    }
    const JsonContext context{layer, &errors, nullptr};
    Applier apply{settings, errors, layer};
    for (const auto& [name, value] : parsed->items()) {
        // Capturing name through an initialiser also works on compilers that refuse to capture a
        // structured binding directly.
        const auto descriptor =
            std::find_if(Catalogue().begin(), Catalogue().end(),
                         [&name = name](const SettingDescriptor& d) { return name == d.name; });
        // A misspelt name is reported here, not passed over in silence.
        if (descriptor == Catalogue().end()) {
            errors.Add(layer, name, "unknown setting");
            continue;
        }
        if (const auto* secret = std::get_if<SecretSetting>(&descriptor->kind)) {
            std::string text;
            if (ReadJsonValue(value, text, context, name)) {
                apply.Secret(*secret, name, text);
            }
        } else if (const auto* plain = std::get_if<TextSetting>(&descriptor->kind)) {
            std::string text;
            if (ReadJsonValue(value, text, context, name)) {
                apply.Text(*plain, name, text);
            }
        } else if (const auto* real = std::get_if<FloatSetting>(&descriptor->kind)) {
            // Read as a double so that Float sees the number before any narrowing.
            double number = 0;
            if (ReadJsonValue(value, number, context, name)) {
                apply.Float(*real, name, number);
            }
        } else {
            bool flag = false;
            if (ReadJsonValue(value, flag, context, name)) {
                settings.*std::get<BoolSetting>(descriptor->kind).member = flag;
            }
        }
    }
}

// Takes a copy because it lower-cases the text in place, so "TRUE" and "On" count as well. Nothing
// is trimmed: " true" with its space gives no value, nor does an empty text.
std::optional<bool> ParseFlag(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "1" || text == "true" || text == "yes" || text == "on") {
        return true;
    }
    if (text == "0" || text == "false" || text == "no" || text == "off") {
        return false;
    }
    return std::nullopt;
}

// Goes from the catalogue to the variables, not the other way round, so a misspelt variable goes
// unnoticed, unlike a misspelt name in a file. A variable without a value leaves the earlier
// layers' setting alone. An empty one does not clear a secret or a text, since every form refuses
// it and an error is added.
void ApplyEnvironment(const EnvironmentLookup& environment, Settings& settings, ContentErrors& errors) {
    Applier apply{settings, errors, "environment"};
    for (const SettingDescriptor& descriptor : Catalogue()) {
        const std::string variable = SettingEnvironmentName(descriptor.name);
        const std::optional<std::string> value = environment(variable);
        if (!value) {
            continue;
        }
        if (const auto* secret = std::get_if<SecretSetting>(&descriptor.kind)) {
            apply.Secret(*secret, variable, *value);
        } else if (const auto* plain = std::get_if<TextSetting>(&descriptor.kind)) {
            apply.Text(*plain, variable, *value);
        } else if (const auto* real = std::get_if<FloatSetting>(&descriptor.kind)) {
            double number = 0;
            const auto [end, error] = FromChars(value->data(), value->data() + value->size(), number);
            // The whole text must be the number: "0.5x" stops at the x and is refused. The text
            // may be quoted because no float setting is a secret.
            if (error != std::errc() || end != value->data() + value->size()) {
                errors.Add("environment", variable, RangeRule(*real) + " (found \"" + *value + "\")");
                continue;
            }
            apply.Float(*real, variable, number);
        } else if (const std::optional<bool> flag = ParseFlag(*value)) {
            settings.*std::get<BoolSetting>(descriptor.kind).member = *flag;
        } else {
            errors.Add("environment", variable, "must be true or false (or 1 or 0)");
        }
    }
}

}  // namespace

// An empty answer means the value has the right form, by the same check that loading uses. An
// unknown name and the name of a setting that is not secret both reach the last line and get the
// same answer.
std::string SecretFormProblem(std::string_view name, const Secret& value) {
    for (const auto& descriptor : Catalogue()) {
        if (name != descriptor.name) {
            continue;
        }
        if (const auto* secret = std::get_if<SecretSetting>(&descriptor.kind)) {
            return secret->valid(value.Reveal()) ? std::string() : std::string(secret->rule);
        }
    }
    return "is not a secret setting";
}

// Upper-cases the name behind a fixed prefix, so ad_fill_rate ends in AD_FILL_RATE. Errors from
// the environment layer name this variable instead of the setting.
std::string SettingEnvironmentName(std::string_view name) {
    std::string variable = "ZUZUVIDI_";
    for (const char c : name) {
        variable += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return variable;
}

// Returns settings even when something failed, so the caller must look at errors to learn of it.
// If the defaults give ad_fill_rate 0.5 and the overrides give 2, the result keeps 0.5 and an
// error is added.
Settings LoadSettings(const SettingsSources& sources, ContentErrors& errors) {
    ContentErrors found("Settings");
    Settings settings;
    ApplyFile(sources.defaultsFile, sources.defaultsFile.string(), true, settings, found);
    // An empty path means there is no overrides layer; a path to a file that does not exist is
    // accepted as well.
    if (!sources.overridesFile.empty()) {
        ApplyFile(sources.overridesFile, sources.overridesFile.string(), false, settings, found);
    }
    if (sources.environment) {
        ApplyEnvironment(sources.environment, settings, found);
    }
    errors.Append(found);
    return settings;
}

// An empty data folder gives an empty path, because joining the file name to it would point at a
// settings.json in the working directory.
SettingsSources DefaultSettingsSources(const std::filesystem::path& contentRoot,
                                       const std::filesystem::path& dataFolder) {
    return {contentRoot / "settings.json",
            dataFolder.empty() ? std::filesystem::path() : dataFolder / "settings.json",
            ProcessEnvironment()};
}

// Gives one line for each catalogue entry. The mask is the same for every secret that is set, so
// it shows neither the value nor its length, only that there is one.
std::vector<std::pair<std::string, std::string>> DescribeSettings(const Settings& settings) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const SettingDescriptor& descriptor : Catalogue()) {
        std::string shown;
        if (const auto* secret = std::get_if<SecretSetting>(&descriptor.kind)) {
            shown = (settings.*secret->member).Empty() ? "(not set)" : Secret::Mask;
        } else if (const auto* plain = std::get_if<TextSetting>(&descriptor.kind)) {
            shown = settings.*plain->member;
        } else if (const auto* real = std::get_if<FloatSetting>(&descriptor.kind)) {
            shown = NumberText(settings.*real->member);
        } else {
            shown = settings.*std::get<BoolSetting>(descriptor.kind).member ? "true" : "false";
        }
        lines.emplace_back(descriptor.name, shown);
    }
    return lines;
}

}  // namespace Engine
