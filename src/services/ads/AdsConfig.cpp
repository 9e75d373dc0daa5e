/*
 * Turns the pacing JSON into an AdsConfig, or into error reports and no value. The text is parsed
 * and its field names checked first; then each field is read and held to its range, and a fault in
 * one does not stop the others from being looked at. No order between an init and a target bound
 * is demanded here.
 */
#include "services/ads/AdsConfig.h"

#include <cmath>

#include "common/ConfigReader.h"

namespace Zuzuvidi {
namespace {

constexpr int MaxLevelsBetweenAds = 1000;

// A cool-down of 0 to an hour.
void CheckDelay(ConfigReader& reader, const char* field, float value) {
    // The upper limit is tested only once the value is known not to be negative.
    if (reader.NotNegative(field, value)) {
        reader.Seconds(field, value);
    }
}
void CheckFrequency(ConfigReader& reader, const char* field, int value) {
    if (reader.AtLeast(field, value, 0)) {
        reader.AtMost(field, value, MaxLevelsBetweenAds, "levels");
    }
}

}  // namespace

std::optional<AdsConfig> AdsConfig::Load(std::string_view text, const std::string& address,
                                         Engine::ContentErrors& errors) {
    ConfigReader reader(address, errors);
    const std::optional<Json> document = reader.Parse(text);
    if (!document || !reader.ExpectObject(*document, "",
                                          {"initDelay", "targetDelay", "deltaDelay", "initAdsFrequency",
                                           "targetAdsFrequency", "deltaAdsFrequency"})) {
        return std::nullopt;
    }
    AdsConfig config;
    const std::size_t before = reader.ErrorCount();
    if (reader.RequiredField(*document, "", "initDelay", config.initDelay)) {
        CheckDelay(reader, "initDelay", config.initDelay);
    }
    if (reader.RequiredField(*document, "", "targetDelay", config.targetDelay)) {
        CheckDelay(reader, "targetDelay", config.targetDelay);
    }
    if (reader.RequiredField(*document, "", "deltaDelay", config.deltaDelay)) {
        // The step may have either sign, since RampDelay subtracts it: -15 lengthens the delay by
        // 15 s. Only its size is limited, so -15 is tested as 15.
        reader.Seconds("deltaDelay", std::fabs(config.deltaDelay));
    }
    if (reader.RequiredField(*document, "", "initAdsFrequency", config.initAdsFrequency)) {
        CheckFrequency(reader, "initAdsFrequency", config.initAdsFrequency);
    }
    if (reader.RequiredField(*document, "", "targetAdsFrequency", config.targetAdsFrequency)) {
        CheckFrequency(reader, "targetAdsFrequency", config.targetAdsFrequency);
    }
    if (reader.RequiredField(*document, "", "deltaAdsFrequency", config.deltaAdsFrequency)) {
        reader.AtMost("deltaAdsFrequency", std::abs(config.deltaAdsFrequency), MaxLevelsBetweenAds, "levels");
    }
    if (reader.ErrorCount() != before) {
        return std::nullopt;
    }
    return config;
}

}  // namespace Zuzuvidi
