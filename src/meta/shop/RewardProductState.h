#pragma once
// The stored state of a product paid for with rewarded adverts (kept in the profile under the product's
// name): how many adverts are still to watch, and the cool-down after each grant on the player's wall clock.
// A product is collecting while adverts are left, ready when none are, and cooling down for its interval
// after a grant; one that was never granted is available at once.

#include <string>

#include "engine/time/DateTime.h"
#include "progress/profile/PlayerProfile.h"

namespace Zuzuvidi::Shop {

class RewardVideoBuyer;

namespace RewardProduct {

// More than the cool-down has passed since the last grant.
bool IsEnabled(const Profile::RewardProductInfo& info, Engine::DateTime now);
// The cool-down minus the whole seconds passed since the last grant (negative once it is over).
int SecondsLeft(const Profile::RewardProductInfo& info, Engine::DateTime now);
// Takes the price in adverts and the cool-down from the product's buyer.
void Init(Profile::RewardProductInfo& info, const RewardVideoBuyer& buyer);
void ResetAdsLeft(Profile::RewardProductInfo& info);
// One advert fewer to watch, never below none.
void DecreaseAdsLeft(Profile::RewardProductInfo& info);
void SetLastGetTime(Profile::RewardProductInfo& info, Engine::DateTime now);

// A countdown as "hh:mm:ss" of the seconds, rounded to the nearest whole second (never "…:60").
std::string Countdown(double seconds);

}  // namespace RewardProduct
}  // namespace Zuzuvidi::Shop
