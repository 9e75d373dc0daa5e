/*
 * Works out and updates the cool-down and advert count of a product paid for with adverts. The
 * functions keep no state: they act on the profile record and the time passed in, and saving is
 * left to the caller.
 */
#include "meta/shop/RewardProductState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "meta/shop/Buyer.h"

namespace Zuzuvidi::Shop::RewardProduct {

bool IsEnabled(const Profile::RewardProductInfo& info, Engine::DateTime now) {
    // Strictly greater: with a 60 second cool-down, exactly 60 seconds passed is still cooling,
    // although SecondsLeft already gives 0.
    return (now - info.LastGetTime).TotalSeconds() > static_cast<double>(info.Seconds);
}

int SecondsLeft(const Profile::RewardProductInfo& info, Engine::DateTime now) {
    // A product never granted is some sixty billion seconds past its cool-down: kept in range.
    const double passed = std::trunc((now - info.LastGetTime).TotalSeconds());
    // With 60 seconds set and 12.9 passed, passed becomes 12 and 48 are left.
    const double left = static_cast<double>(info.Seconds) - passed;
    return static_cast<int>(std::clamp(left, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

void Init(Profile::RewardProductInfo& info, const RewardVideoBuyer& buyer) {
    info.AdsLeft = buyer.Price();
    info.Price = buyer.Price();
    info.Seconds = buyer.SecondsInterval;
    info.IsInited = true;
}

void ResetAdsLeft(Profile::RewardProductInfo& info) {
    info.AdsLeft = info.Price;
}

void DecreaseAdsLeft(Profile::RewardProductInfo& info) {
    if (info.AdsLeft > 0) {
        --info.AdsLeft;
    }
}

void SetLastGetTime(Profile::RewardProductInfo& info, Engine::DateTime now) {
    info.LastGetTime = now;
}

std::string Countdown(double seconds) {
    // Rounding comes before the split, so 59.6 becomes 60 and prints "00:01:00". Negative input
    // counts as zero, and hours run past 24.
    const auto whole = static_cast<std::int64_t>(std::llround(std::max(0.0, seconds)));
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(whole / 3600),
                  static_cast<long long>(whole / 60 % 60), static_cast<long long>(whole % 60));
    return text;
}

}  // namespace Zuzuvidi::Shop::RewardProduct
