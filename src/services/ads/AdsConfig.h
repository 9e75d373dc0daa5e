#pragma once
// The pacing of interstitials: the cool-down between adverts and how many level returns must pass between
// two interstitials, each with a starting value, a bound it ramps towards and the step of one new day.
// Content: ads.json,
//   {"initDelay": 30, "targetDelay": 90, "deltaDelay": -15,
//    "initAdsFrequency": 2, "targetAdsFrequency": 4, "deltaAdsFrequency": -1}
// Every field is required; unknown fields are errors.

#include <optional>
#include <string>
#include <string_view>

#include "engine/ContentErrors.h"

namespace Zuzuvidi {

class AdsConfig {
public:
    static constexpr const char* Address = "ads.json";

    AdsConfig() = default;
    AdsConfig(float initDelay, float targetDelay, float deltaDelay, int initAdsFrequency,
              int targetAdsFrequency, int deltaAdsFrequency)
        : initDelay(initDelay),
          targetDelay(targetDelay),
          deltaDelay(deltaDelay),
          initAdsFrequency(initAdsFrequency),
          targetAdsFrequency(targetAdsFrequency),
          deltaAdsFrequency(deltaAdsFrequency) {}

    // Reads the content text; nothing (and every fault in `errors`) when it is not valid.
    static std::optional<AdsConfig> Load(std::string_view text, const std::string& address,
                                         Engine::ContentErrors& errors);

    float InitDelay() const { return initDelay; }
    float TargetDelay() const { return targetDelay; }
    float DeltaDelay() const { return deltaDelay; }
    int InitAdsFrequency() const { return initAdsFrequency; }
    int TargetAdsFrequency() const { return targetAdsFrequency; }
    int DeltaAdsFrequency() const { return deltaAdsFrequency; }

    // One day's step: value − delta, then a value below the init bound becomes the init bound, else one
    // above the target bound becomes the target bound (the lower test first, so a configuration whose init
    // bound lies above its target bound ends at the target bound for anything not below init).
    float RampDelay(float delay) const { return Clamp(delay - deltaDelay, initDelay, targetDelay); }
    int RampAdsFrequency(int frequency) const {
        return Clamp(frequency - deltaAdsFrequency, initAdsFrequency, targetAdsFrequency);
    }

private:
    template <typename T>
    static T Clamp(T value, T initBound, T targetBound) {
        if (value < initBound) {
            return initBound;
        }
        return value > targetBound ? targetBound : value;
    }

    float initDelay = 30.0f;
    float targetDelay = 90.0f;
    float deltaDelay = -15.0f;
    int initAdsFrequency = 2;
    int targetAdsFrequency = 4;
    int deltaAdsFrequency = -1;
};

}  // namespace Zuzuvidi
